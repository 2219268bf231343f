/*
 * Sells daily bonus spells for character points, one caster type after another. dailybonusspells
 * picks the offers that apply, and sellspells repeats the menu for each until the player exits or
 * nothing is left to buy. Each purchase lowers the points that later menus and later offers can
 * draw on.
 */
#include "stage3/bonus_spells.h"

#include <algorithm>

#include "core/rules/levels.h"
#include "core/rules/spells_per_day.h"

namespace stargen::stage3 {
namespace {

constexpr int pointsperlevel = 5;

struct Offer {
    castercode caster;
    Condition when;
    // Filled from the front in rising order; unused places are zero, which highestonsale skips by
    // counting from 1.
    std::array<int, 9> opens;  // the class level at which each spell level goes on sale
};

// The two Paladin rows exclude each other through palspellsmuchsooner, so a paladin meets one of
// them.
constexpr Offer offers[] = {
    {castercode::Paladin, WHEN(c.ispaladin && !c.palspellsmuchsooner), {9, 11, 13, 15}},
    {castercode::Paladin, WHEN(c.ispaladin&& c.palspellsmuchsooner), {4, 8, 11, 15}},
    {castercode::Ranger, WHEN(c.isranger), {8, 10, 12}},
    {castercode::Cleric, WHEN(c.ispriest), {1, 3, 5, 7, 9, 11, 14}},
    {castercode::Magician,
     WHEN(c.iswizard && !oneof(c.charclass, {classcode::Runecaster, classcode::FighterRunecaster})),
     {1, 3, 5, 7, 9, 12, 14, 16, 18}},
    {castercode::Bard, WHEN(c.isbard), {2, 4, 7, 10, 13, 16}},
};

// Takes the lower of what the class level opens and what the points can pay for. A ranger of level
// 11 has reached 8 and 10, so 2, but 9 points give 9 / 5 = 1, and the result is 1.
int highestonsale(const Character& c, const Offer& offer) {
    const int level = c.*groupfields[casters[offer.caster].group].level;
    const auto reached = std::ranges::count_if(offer.opens, [&](int opens) { return between(opens, 1, level); });
    return std::min(static_cast<int>(reached), c.charpoints / pointsperlevel);
}

void showoffer(const Character& c, Screen& screen, castercode caster, int highest) {
    screen.clear();
    screen.line("You have ", c.charpoints, " character points left.");
    screen.line("Would you like a daily-bonus ", casters[caster].name, " spell?  ");
    screen.line();
    for (int level = 1; level <= highest; ++level) {
        if (!hasdailybonus(c, caster, level)) {
            screen.write(level, ". Level ", numberwords[level], " (costs ", pointsperlevel * level, " points)");
        }
        // A level already bought leaves an empty line, so the others keep their places.
        screen.line();
    }
    screen.line();
    screen.write("Enter your choice (1-", highest, ", \"0\" to exit): ");
}

void sellspells(Character& c, Dialogue& ask, const Offer& offer) {
    const auto unsold = [&](int level) { return !hasdailybonus(c, offer.caster, level); };
    for (;;) {
        // Worked out again after each purchase. With 12 points the limit is at most 2; buying
        // level 2 costs 10 and leaves 2 points, so the limit falls to 0 and the loop ends.
        const int highest = highestonsale(c, offer);
        bool anything = false;
        for (int level = 1; level <= highest; ++level) anything |= unsold(level);
        if (!anything) return;

        const auto show = [&] { showoffer(c, ask, offer.caster, highest); };
        const int level = ask.choose({.low = 1, .high = highest, .accepts = unsold, .exit = 0}, show).value_or(0);
        if (level == 0) return;
        c.charpoints -= pointsperlevel * level;
        c.dailybonus[dailybonusslot(offer.caster, level)] = true;
    }
}

}  // namespace

void dailybonusspells(Character& c, Dialogue& ask) {
    if (c.charpoints < pointsperlevel) return;
    // highestonsale reads class levels from the character, so they are computed before the first
    // offer.
    computelevels(c, c.level);
    for (const Offer& offer : offers) {
        if (offer.when(c) && !ask.goback) sellspells(c, ask, offer);
    }
}

}  // namespace stargen::stage3
