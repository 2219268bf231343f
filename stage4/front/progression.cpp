/*
 * Prints one line for each row of the level table and then a sentence on what Fitness did to the
 * hit points. The levels are computed anew for each row on a copy, so the caller's character keeps
 * its own level.
 */
#include "stage4/front/progression.h"

#include <algorithm>

#include "core/rules/hit_points.h"
#include "core/rules/levels.h"

namespace stargen::stage4 {
namespace {

using enum levelgroup;

// Only groups that the class belongs to are compared, so leftover figures in the others do no
// harm.
bool pastracialmaximum(const Character& c) {
    return std::ranges::any_of(every<levelgroup>, [&](levelgroup group) {
        return belongsto(c, group) && c.*groupfields[group].level > c.*groupfields[group].maximum;
    });
}

// Each class of a combination has to earn the row's experience.
std::string experiencecolumn(const Character& c, int row) {
    // Reads the group levels, so computelevels must have run for this row first. Past the maximum
    // no total is given.
    if (pastracialmaximum(c)) return "        ?    ";
    // The product is formed in long long to leave room for large totals. A class of three groups
    // with 20000 in the row shows 60000.
    const long long total = c.levelxp[row] * static_cast<long long>(classgroups(c.charclass).size());
    return concat(rightaligned(total, 10), c.unlimitedlevels && c.race > racecode::Human ? " ?" : "", ' ');
}

struct FitnessEntry {
    levelgroup group;
    Condition when;
    std::string_view usual, aswarrior;
};

constexpr FitnessEntry fitnessentries[] = {
    {Warrior, WHEN(c.iswarrior || c.charclass == classcode::Undead), "", " (warrior)"},
    {Priest, WHEN(c.ispriest), " (priest)", " (special priest option)"},
    {Wizard, WHEN(belongsto(c, Wizard)), " (wizard)", " (special wizard option)"},
    {Psionicist, WHEN(c.ispsionicist), " (psionicist)", " (special psionicist option)"},
    {Rogue, WHEN(c.isrogue || c.isbard), " (rogue)", ""},
};

void fitnesssentence(const Character& c, Writer& sheet) {
    // Fitness 7 to 14 changes nothing, and the sentence is left out.
    if (!between(c.fitness, 0, 6) && !between(c.fitness, 15, 25)) return;
    const bool penalty = c.fitness < 10;
    sheet.write("  These hit points already include ", c.charactername, "'s Fitness ",
                penalty ? "penalty of " : "bonus of ");
    // Up to 16 it is the same in every group.
    if (c.fitness <= 16) {
        sheet.write(penalty ? "" : "+", fitnessbonus(c, Warrior));
    } else {
        sheet.line();
        sheet.write("    ");
        // A character in several groups gets one figure for each entry that applies, and the label
        // tells whether that group uses the warrior's bonus.
        for (const FitnessEntry& entry : fitnessentries) {
            if (!entry.when(c)) continue;
            sheet.write(" +", fitnessbonus(c, entry.group),
                        hitdie(c, entry.group).warriorfitness ? entry.aswarrior : entry.usual);
        }
    }
    sheet.lines({".", ""});
}

}  // namespace

void progressiontable(const Character& c, Writer& sheet) {
    if (c.charclass == classcode::NonAdventurer) return;
    sheet.line("Experience       Level     Hit Points  Hit AC 0");
    Character atrow = c;
    for (int row = 1; row <= c.levelchoices; ++row) {
        // Must come before experiencecolumn, which looks at the levels of the copy.
        computelevels(atrow, row);
        sheet.line(experiencecolumn(atrow, row), rightaligned(c.levelclass[row], 11), repeated(" ", 9),
                   rightaligned(c.hitpoints[row], 3), repeated(" ", 8), padded(c.levelthac0[row]));
    }
    sheet.line();
    fitnesssentence(c, sheet);
}

}  // namespace stargen::stage4
