/*
 * Works out the d20 rolls needed for fear, horror and madness on each row of the level table,
 * where a lower number is better, and then explains what changed them. checkrows moves a copy of
 * the character through the levels, classchecks takes the best values of its classes, and modified
 * applies the personal adjustments to a separate result. checknotes reads the same modifier tables
 * as modified, so that figures and notes rest on the same conditions. The notes look at the
 * character as passed in, not at the copy.
 */
#include "stage5/ravenloft_checks.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "core/base/bands.h"
#include "core/rules/levels.h"
#include "core/rules/saves.h"
#include "core/sheet/save_table.h"

namespace stargen::stage5 {
namespace {

// The rolls needed on a d20, or a change to them.
struct Checks {
    // Zero means no change, so a modifier names only the checks that it touches, and an empty one
    // touches none.
    int fear = 0, horror = 0, madness = 0;

    Checks& operator+=(const Checks& change) {
        fear += change.fear;
        horror += change.horror;
        madness += change.madness;
        return *this;
    }
};

// No entry of the table is above 20, so the first class looked up can only equal or improve on
// this starting point.
constexpr Checks untrained{20, 20, 20};
constexpr int bestcheck = 2;

// clang-format off
constexpr Band<ByCode<levelgroup, Checks>> checktable[] = {
    //     warrior       priest        wizard        rogue         psionicist
    { 0, {{13, 19, 19}, {14, 16, 19}, {17, 15, 19}, {16, 16, 19}, untrained   }},
    { 2, {{12, 18, 18}, {13, 15, 18}, {16, 14, 18}, {15, 15, 18}, {15, 17, 16}}},
    { 4, {{11, 17, 17}, {12, 14, 17}, {15, 13, 17}, {14, 14, 17}, {14, 16, 15}}},
    { 6, {{10, 16, 16}, {11, 13, 16}, {14, 12, 16}, {13, 13, 16}, {13, 15, 14}}},
    { 8, {{ 9, 15, 15}, {10, 12, 15}, {13, 11, 15}, {12, 12, 15}, {12, 14, 13}}},
    {10, {{ 7, 14, 14}, { 9, 11, 14}, {12, 10, 14}, {11, 11, 14}, {11, 13, 12}}},
    {12, {{ 6, 13, 13}, { 7, 10, 13}, {10,  9, 13}, { 9, 10, 13}, {10, 12, 11}}},
    {14, {{ 4, 12, 12}, { 5,  9, 12}, { 8,  8, 12}, { 7,  9, 12}, { 7, 11, 10}}},
    {16, {{ 2, 10, 11}, { 3,  7, 11}, { 6,  6, 11}, { 5,  7, 11}, { 5,  9,  9}}},
    {18, {{ 2,  8, 10}, { 2,  5, 10}, { 4,  4, 10}, { 3,  5, 10}, { 3,  7,  8}}},
    {99, {{ 2,  6,  8}, { 2,  3,  8}, { 2,  2,  8}, { 2,  3,  8}, { 3,  5,  6}}},
};
// clang-format on

constexpr Band<Checks> braverybylevel[] = {
    {0, {}}, {5, {.fear = -1}}, {10, {.fear = -2}}, {15, {.fear = -3, .horror = -1}}, {99, {.fear = -4, .horror = -2}}};

// The note states the amount in words, so a new value in change needs a new wording as well.
struct Modifier {
    Condition when;
    Checks change;
    std::string_view note;
};

// A positive change raises the roll needed and is a penalty. The rows add up: lawful good gets +2
// on horror and +1 on madness, while chaotic good comes out even on horror.
constexpr Modifier alignmentmodifiers[] = {
    {WHEN(lawfulalignments.has(c.alignment)),
     {.horror = 1, .madness = 1},
     "The horror and madness penalties for lawful alignment have been applied."},
    {WHEN(chaoticalignments.has(c.alignment)),
     {.horror = -1, .madness = -1},
     "The horror and madness bonuses for chaotic alignment have been applied."},
    {WHEN(goodalignments.has(c.alignment)), {.horror = 1}, "The horror penalty for good alignment has been applied."},
    {WHEN(evilalignments.has(c.alignment)), {.horror = -1}, "The horror bonus for evil alignment has been applied."},
};

// Only the first that holds is named in the notes.
constexpr Modifier halflingmodifiers[] = {
    {WHEN(c.stouthalfling), {.fear = -2}, "The stout halfling's bonus of 2 vs. fear has been applied."},
    {WHEN(c.tallfellowhalfling), {.horror = -2}, "The tallfellow halfling's bonus of 2 vs. horror has been applied."},
    {WHEN(c.hairfoothalfling), {.madness = -2}, "The hairfoot halfling's bonus of 2 vs. madness has been applied."},
    {WHEN(c.halflingkin), {}, "As a halfling, choose a bonus of 1 on any two types of check."},
};

// Each row tests for a different race, so at most one of them holds for a character.
constexpr Modifier racemodifiers[] = {
    {WHEN(c.race == racecode::HalfElf),
     {.fear = -1, .horror = -1},
     "The half-elf bonus of 1 vs. fear and horror has been applied."},
    {WHEN(c.race == racecode::Elf), {.madness = -2}, "The elf bonus of 2 vs. madness has been applied."},
    {WHEN(c.race == racecode::Dwarf), {.fear = -2}, "The dwarf bonus of 2 vs. fear has been applied."},
    {WHEN(c.race == racecode::Gnome), {.horror = -2}, "The gnome bonus of 2 vs. horror has been applied."},
};

// These bonuses depend on the situation in play. They are only printed and never enter the figures
// in the table.
struct DomainNote {
    domaincode domain;
    std::string_view bonus, against;
};

constexpr DomainNote domainnotes[] = {
    {domaincode::Falkovnian, "Falkovians get a bonus of 1", "  on fear and horror from gruesome brutality."},
    {domaincode::Mordent, "Those from Mordent get a bonus of 2", "  on fear and horror vs. incorporeal monsters."},
    {domaincode::HarAkir, "Those from Har'Akir get a bonus of 1", "  on fear saves vs. desert undead."},
};

using Modifiers = std::span<const Modifier>;

// Decides both whether the bravery bonus is added and whether the notes mention it, which keeps
// the two in step.
bool isbrave(const Character& c) { return c.isfighter && !c.isavenger; }

// Each check is the best of those so far and those of the character's classes at their current levels.
Checks classchecks(const Character& c, Checks best) {
    for (const levelgroup group : savegroups(c)) {
        const Checks& row = bandfor(checktable, c.*groupfields[group].level)[group];
        // Each check is compared on its own, so the result may mix classes: {10, 16, 16} for a
        // warrior and {14, 12, 16} for a wizard give {10, 12, 16}.
        best = {std::min(best.fear, row.fear), std::min(best.horror, row.horror), std::min(best.madness, row.madness)};
    }
    return best;
}

// Works on its own copy of the checks, so the caller's running best stays free of adjustments.
Checks modified(const Character& c, Checks checks) {
    if (isbrave(c)) checks += bandfor(braverybylevel, c.fighterlevel);
    const int willpower = abilitysavemod(c);
    // A positive modifier is a bonus and so lowers the roll needed: +2 turns 15 into 13, and -1
    // turns it into 16.
    checks += {-willpower, -willpower, -willpower};
    for (const Modifiers table :
         std::initializer_list<Modifiers>{alignmentmodifiers, halflingmodifiers, racemodifiers}) {
        for (const Modifier& modifier : table) {
            // Every row that holds counts here, in the halfling table too, although the notes name
            // only the first halfling row.
            if (modifier.when(c)) checks += modifier.change;
        }
    }
    // The floor is applied once, after all changes. With fear at 3, bravery -4 and a willpower
    // penalty of 2 the sum is 1, which becomes 2; a floor applied after bravery would have given
    // 4.
    return {std::max(checks.fear, bestcheck), std::max(checks.horror, bestcheck), std::max(checks.madness, bestcheck)};
}

// Takes the character by value because computelevels changes it for each row.
void checkrows(Character c, Writer& sheet) {
    sheet.line("Here are the basic Ravenloft checks for ", c.charactername, "'s character class:");
    sheet.lines({"              Fear         Horror          Madness", ""});
    Checks best = untrained;
    for (int row = 1; row <= c.toplevel; ++row) {
        // Must come before the lookups, which read the class levels that belong to this row.
        computelevels(c, row);
        // Carrying best over means that a check, before modifiers, never gets worse further down.
        // With dualclassnewtables set, the row starts again from untrained and what earlier rows
        // reached is dropped.
        best = classchecks(c, c.dualclassnewtables ? untrained : best);
        // Kept apart from best: if the adjusted values were carried over, the same modifiers would
        // be applied again on each row.
        const Checks checks = modified(c, best);
        sheet.line(saverowlabel(c, row), "       ", padded(checks.fear), "           ", padded(checks.horror),
                   "             ", padded(checks.madness));
    }
}

void modifiernotes(const Character& c, Modifiers table, Writer& sheet) {
    for (const Modifier& modifier : table) {
        if (modifier.when(c)) sheet.line(modifier.note);
    }
}

void checknotes(const Character& c, Writer& sheet) {
    // No line is printed for a modifier of zero. The sign chooses the word and only the size is
    // printed, so -2 reads "penalty of 2."
    if (const int willpower = abilitysavemod(c); willpower != 0) {
        sheet.line("These have been modified for Wisdom/Willpower");
        sheet.line(willpower > 0 ? "  bonus of " : "  penalty of ", std::abs(willpower), '.');
    }
    modifiernotes(c, alignmentmodifiers, sheet);
    if (isbrave(c))
        sheet.lines(
            {"These have been modified for fighter bravery.", "Note that this fighter can inspire bravery in others."});
    // The order of the rows matters here: the three named kinds stand before the general halfling
    // row, which would otherwise hide them. That last row changes no figure, as the choice is left
    // to the player.
    const auto* halfling = std::ranges::find_if(halflingmodifiers, [&](const Modifier& row) { return row.when(c); });
    if (halfling != std::end(halflingmodifiers)) sheet.line(halfling->note);
    modifiernotes(c, racemodifiers, sheet);
    for (const DomainNote& note : domainnotes) {
        if (note.domain == c.domain) sheet.lines({note.bonus, note.against});
    }
}

}  // namespace

void ravenloftchecks(const Character& c, Writer& sheet) {
    if (isdualclassed(c)) dualclasssavenote(c, sheet);
    // Undead get no table, but the notes on modifiers still follow.
    if (c.charclass == classcode::Undead) {
        sheet.line("Ask your referee what saving throws to use.");
    } else {
        checkrows(c, sheet);
    }
    sheet.line();
    checknotes(c, sheet);
}

}  // namespace stargen::stage5
