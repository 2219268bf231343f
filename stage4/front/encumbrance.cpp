/*
 * Prints the walking rate and armor class under each load, then the swimming speed and the notes.
 * The rate is summed once from race, Stamina and Balance, and the same figure goes to the load
 * table and to swimming. The notes call the same bonus functions again to tell which of them
 * counted, so a bonus added to the rate needs its own note there.
 */
#include "stage4/front/encumbrance.h"

#include "core/rules/sub_abilities.h"
#include "stage4/front/ability_block.h"

namespace stargen::stage4 {
namespace {

using enum racecode;

struct RaceMovement {
    RaceSet races;
    int rate;
};

// A race stands in one row only, and one that is in no row moves at humanmovement.
constexpr RaceMovement racemovement[] = {
    {{Dwarf, Gnome, Halfling, Aarakocra, Giff, Goblin, Kobold, LizardFolk}, 6},
    {{Bugbear, Bullywug, Hobgoblin, MongrelFolk, Ogre}, 9},
    {{Swanmay, Firbolg, RogueModron}, 15},
    {{Centaur, Satyr, ThriKreen, Verbeeg}, 18},
};
constexpr int humanmovement = 12;

// clang-format off
//                         unencumbered: 1  2  3  4  5  6  7  8  9 10 11 12  13  14  15  16  17  18
constexpr Array<int, 1, 18> lightrates{  1, 2, 2, 3, 4, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 12, 13, 14};
// The index is the unencumbered rate, from 1 to 18; categories uses a formula beyond that.
constexpr Array<int, 1, 18> heavyrates{  1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3,  3,  4,  4,  4,  4,  5};
// clang-format on

int baserate(const Character& c) {
    // A campaign race brings its own figure and never reaches the table.
    if (iscampaignrace(c.race)) return c.customracestats[c.race][racestat::Movement];
    for (const auto& [races, rate] : racemovement) {
        if (races.has(c.race)) return rate;
    }
    return humanmovement;
}

int staminabonus(const Character& c) {
    if (c.stamina <= 16) return 0;
    if (c.stamina == 17) return 1;
    // The percentile matters only at 18: up to 50 gives 1, 51 to 99 gives 2, and 100 gives 3, the
    // same as Stamina 19 and 20. From 23 on the bonus is the score less 18, so 25 gives 7.
    if (c.stamina == 18) return c.estrstrength <= 50 ? 1 : c.estrstrength <= 99 ? 2 : 3;
    if (c.stamina <= 20) return 3;
    return c.stamina <= 22 ? 4 : c.stamina - 18;
}

bool isnimble(const Character& c) { return c.iswarrior || c.isrogue || c.isbard; }

// The swashbuckler's bonus and the bought one do not add up, and each is shown only to one who goes lightly armoured.
std::string_view unarmoredbonus(const Character& c) {
    const bool unarmored =
        c.weaknoarmor || c.racenoarmor || c.classnoarmor || c.sectnoarmor || c.noarmor || c.acimprovement;
    const bool light = c.classstuddedonly || c.classleatheronly || c.sectstuddedonly || c.sectleatheronly ||
                       c.studdedonly || c.leatheronly;
    if (c.kitflag[kitnum::Swashbuckler] && (unarmored || light)) return " (swashbuckler bonus)";
    return c.classdefensebonus && unarmored ? " (defense bonus)" : "";
}

struct Category {
    std::string_view label;
    int rate, pounds;
    std::string_view exceptionalspell, ordinaryspell;  // the limit under the best Strength spell
    int armorclass;
    std::string_view penalty;
};

void categories(const Character& c, Writer& sheet, int rate) {
    const int ac = c.armorclass + dexdefense[c.balance];
    // Lower armor class is better, so this is subtracted. It needs a level above 0 as fighter or
    // rogue besides the class flag.
    const int nimble = isnimble(c) && (c.fighterlevel > 0 || c.roguelevel > 0) ? 2 : 0;
    const std::string_view bonus = unarmoredbonus(c);
    sheet.line("Encumbrance categories:");
    // Only this row has the two bonuses. An ac of 5 with both becomes 5 - 2 - 2 = 1, while the
    // loads below start again from 5.
    sheet.line("None:     Walk ", padded(rate),
               "\"  Unequipped;             AC=", padded(ac - nimble - (bonus.empty() ? 0 : 2)), bonus);

    // Rates outside the tables take three quarters and one quarter, rounded down: 21 gives 15 and
    // 5.
    const int light = between(rate, 1, 18) ? lightrates[rate] : 3 * rate / 4;
    const int heavy = between(rate, 1, 18) ? heavyrates[rate] : rate / 4;
    // Multiplying before dividing keeps the fractions from vanishing. An allowance of 100 gives
    // limits of 33, 50, 66 and 83. The moderate rate rounds up, so 15 becomes 8.
    const Category loads[] = {
        {"Light:    Walk ", light, c.weightallow / 3, "[160]", " [85]", ac, ""},
        {"Moderate: Walk ", (rate + 1) / 2, c.weightallow / 2, "[240]", "[128]", ac, "; -1 \"to hit\""},
        {"Heavy:    Walk ", heavy, 2 * c.weightallow / 3, "[320]", "[170]", ac + 1, "; -2 \"to hit\""},
        {"Severe:   Walk ", 1, 5 * c.weightallow / 6, "[400]", "[191]", ac + 3, "; -4 \"to hit\""},
    };
    for (const Category& load : loads) {
        sheet.write(load.label, padded(load.rate), "\"  Carrying ", rightaligned(load.pounds, 3));
        sheet.line(' ', c.exceptionalstrength ? load.exceptionalspell : load.ordinaryspell,
                   " lb.; AC=", padded(load.armorclass), load.penalty);
    }
    sheet.line();
}

void swimming(const Character& c, Writer& sheet, int rate) {
    // Each point of swimfaster is worth as much as a point of walking rate: 12 and 2 give 210
    // feet.
    sheet.line("Swimming speed: ", (c.swimfaster + rate) * 15, " feet per minute.");
    if (c.swimfaster > 0) sheet.line("  (Swimming proficiency selected >1x for greater speed.)");
    sheet.line();
}

void bonusnotes(const Character& c, Writer& sheet) {
    sheet.lines(
        {"  Fighters & Rogues get -2 bonus on armor class when", "    unencumbered, as shown above (\"Unequipped\")."});
    if (c.classdefensebonus) {
        sheet.line("  Purchased \"Defense Bonus\" also was applied.");
    } else if (c.kitflag[kitnum::Swashbuckler]) {
        sheet.line("  Swashbuckler bonus also was applied.");
    }
    if (staminabonus(c) > 0) sheet.line("  High stamina has increased the movement rate.");
    if (balancebonus(c.balance) > 0) sheet.line("  High balance has increased the movement rate.");
    sheet.line();
}

}  // namespace

void encumbrance(const Character& c, Writer& sheet) {
    const int rate = baserate(c) + staminabonus(c) + balancebonus(c.balance);
    categories(c, sheet, rate);
    if (c.acimprovement) {
        sheet.lines({"Check with your referee to find out which of these",
                     "  categories allow the benefits of \"Armor Class Improvement\".", ""});
    }
    if (c.hasprof[profcode::Swimming]) swimming(c, sheet, rate);
    if (isnimble(c)) bonusnotes(c, sheet);
}

}  // namespace stargen::stage4
