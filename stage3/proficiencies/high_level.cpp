/*
 * Sells high-level skills and later lets their ratings be raised. choosehiproficiencies checks
 * that some skill is within reach, fills in cost, rating and modifier for each skill, and loops
 * over selling and review until the user accepts or goes back. A refusal restores the character as
 * it was before the first sale. augmentyourhiproficiencies then builds a raise menu from the
 * skills held, using the ratings and modifiers stored by the first phase.
 */
#include <algorithm>

#include "core/rules/levels.h"
#include "core/rules/proficiencies.h"
#include "core/rules/sub_abilities.h"
#include "core/screens/edge.h"
#include "core/screens/skills.h"
#include "stage3/proficiencies/phases.h"
#include "stage3/proficiencies/raise_menu.h"

namespace stargen::stage3 {
namespace {

// Below this amount the phase is not offered, and the selling loop ends.
constexpr int lowestskillprice = 3;

// Only the levels in the character's own groups count.
bool maylearn(const Character& c, hiprofcode skill) {
    const auto reached = [&](levelgroup group, int level) {
        // A level of 0 in the table closes the skill to that group; without the first test it
        // would admit every member. With warrior 10 and wizard 0, a level 10 warrior qualifies,
        // but no wizard does as a wizard.
        return level > 0 && c.*groupfields[group].member && c.*groupfields[group].level >= level;
    };
    const SkillLevels& from = hiprofrow(skill).from;
    return reached(levelgroup::Warrior, from.warrior) || reached(levelgroup::Priest, from.priest) ||
           reached(levelgroup::Wizard, from.wizard) || reached(levelgroup::Rogue, from.rogue);
}

bool ishighlevel(const Character& c) {
    return std::ranges::any_of(every<hiprofcode>, [&](hiprofcode skill) { return maylearn(c, skill); });
}

void priceskills(Character& c) {
    const SubAbilityMods mods = subabilitymods(c);
    for (const hiprofcode skill : every<hiprofcode>) {
        const HighLevelSkill& row = hiprofrow(skill);
        // A weak sub-ability raises the price: a cost of 4 with a deficit of 1 gives 5. A skill
        // tied to no sub-ability keeps its base cost and gets no modifier.
        c.hiprofcost[skill] = row.cost + (row.subability ? mods.subdeficit[*row.subability] : 0);
        c.hiprofrating[skill] = c.iswarrior ? row.warriorrating.value_or(row.rating) : row.rating;
        c.hiprofmod[skill] = row.subability ? mods.subbonus[*row.subability] : 0;
    }
}

bool canbuy(const Character& c, hiprofcode skill) {
    // Used both to build the menu and to check each answer, because points fall and skills become
    // held between the two.
    return maylearn(c, skill) && !c.hashiprof[skill] && c.hiprofcost[skill] <= c.charpoints;
}

void showskills(const Character& c, Screen& screen, const Menu<hiprofcode>& menu) {
    screen.clear();
    Columns::balanced({1, 41}, menu.size()).show(screen, menu.size(), [&](int number) {
        const hiprofcode skill = menu[number];
        // A bought skill leaves a blank, so the other numbers stay put. One that has become too
        // dear is still listed, but canbuy refuses its number.
        return c.hashiprof[skill] ? ""
                                  : concat(padded(number), ". ", hiprofname(skill), " [", c.hiprofcost[skill], "]");
    });
    screen.writeat(1, promptrow, c.charpoints, " points remain.  ", "Choose, \"0\" to exit: ");
}

void sellskills(Character& c, Dialogue& ask, const Menu<hiprofcode>& menu) {
    const Question question{.low = 1,
                            .high = menu.size(),
                            .accepts = [&](int number) { return canbuy(c, menu[number]); },
                            .exit = 0,
                            .drawagain = DrawAgain::Always};
    while (c.charpoints >= lowestskillprice) {
        // Both "0" and going back end the sale here; the caller tells them apart by `goback`.
        const int number = ask.choose(question, [&] { showskills(c, ask, menu); }).value_or(0);
        if (number == 0) return;
        c.hashiprof[menu[number]] = true;
        c.charpoints -= c.hiprofcost[menu[number]];
    }
}

bool reviewskills(const Character& c, Dialogue& ask) {
    return ask.confirmtyped([&] {
        ask.clear();
        listhiproficiencies(c, ask);
        ask.line();
        ask.write("Is this okay? (Y/N) ");
    });
}

}  // namespace

void choosehiproficiencies(Character& c, Dialogue& ask) {
    // Must come before ishighlevel, which compares the level of each group with the skill table.
    computelevels(c, c.level);
    if (!c.offerhiprofs || !ishighlevel(c) || c.charpoints < lowestskillprice) return;
    ask.clear();
    ask.line("You have ", c.charpoints, " remaining for high-level skills.");
    ask.write("Press \"Enter\" to continue....");
    ask.readline();

    priceskills(c);
    // Built once, since each new attempt starts from the same points and holdings.
    const auto menu = alphabeticalmenu(
        every<hiprofcode>, [&](hiprofcode skill) { return canbuy(c, skill); }, hiprofname);
    if (menu.empty()) return;
    for (const Character start = c;; c = start) {
        sellskills(c, ask, menu);
        if (ask.goback || reviewskills(c, ask)) return;
    }
}

void augmentyourhiproficiencies(Character& c, Dialogue& ask) {
    const auto held = alphabeticalmenu(
        every<hiprofcode>, [&](hiprofcode skill) { return c.hashiprof[skill]; }, hiprofname);
    // The question goes two rows below the last line of a short list: 5 skills put it on row 7.
    RaiseMenu menu{.columns = {1, 25, 50}, .confirmationrow = held.size() > raisemenurows ? 23 : held.size() + 2};
    for (const hiprofcode skill : held) {
        menu.ratings.add({.name = concat(hiprofname(skill)),
                          .value = israted(skill) ? std::optional<int>(c.hiprofrating[skill]) : std::nullopt,
                          .modifier = c.hiprofmod[skill],
                          .store = [&c, skill](int value) { c.hiprofrating[skill] = value; },
                          .capmark = "  (maximum)"});
    }
    raiseratings(c, ask, menu);
}

}  // namespace stargen::stage3
