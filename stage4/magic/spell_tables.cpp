/*
 * Writes the tables of spells per day and then those for undead and spirits, or nothing at all on
 * a short sheet. A rule pairs a kind of caster with a condition on the character; spelltables
 * takes the rules for dual-classed characters or those for the rest, and calls spelltable for each
 * rule that holds. Within a table, heading and spellrow have to agree on the columns, since a
 * withheld cell is wider than a plain one.
 */
#include "stage4/magic/spell_tables.h"

#include <algorithm>
#include <span>

#include "core/rules/level_limits.h"
#include "core/rules/levels.h"
#include "core/rules/spells_per_day.h"
#include "stage4/magic/spirits.h"
#include "stage4/magic/turning_tables.h"

namespace stargen::stage4 {
namespace {

using enum classcode;

constexpr ClassSet rangers{Ranger, RangerCleric, RangerMagician, RangerThief, RangerPsionicist, RangerBard};
// The range depends on the order of classcode: a code inserted between its two ends would join the
// set. BardPsionicist is added by name.
constexpr ClassSet bards = ClassSet::range(FighterBard, PsionicistBard) | ClassSet{Bard, BardPsionicist};
// The classes that advance as wizards without casting their spells.
constexpr ClassSet withoutspells{NonAdventurer, Runecaster, FighterRunecaster, Tinker};

struct TableRule {
    castercode caster;
    Condition when;
};

// The class is looked up as a list of groups, so one class can satisfy several rules of
// classtables and get a table for each.
bool advancesin(const Character& c, levelgroup group) {
    return std::ranges::count(classgroups(c.charclass), group) > 0;
}

constexpr TableRule classtables[] = {
    {castercode::Cleric, WHEN(advancesin(c, levelgroup::Priest))},
    {castercode::Ranger, WHEN(rangers.has(c.charclass))},
    {castercode::Magician, WHEN(advancesin(c, levelgroup::Wizard) && !withoutspells.has(c.charclass))},
    {castercode::Paladin, WHEN(c.charclass == Paladin)},
    {castercode::Knight, WHEN(c.charclass == SolamnicKnight)},
    {castercode::Bard, WHEN(bards.has(c.charclass))},
};

// These rules go by level maxima and class phases instead of charclass. Tables come out in the
// order of the rules, so Magician precedes Cleric here, the reverse of classtables.
constexpr TableRule dualclasstables[] = {
    {castercode::Magician, WHEN(c.wizardmax > 0)},       {castercode::Cleric, WHEN(c.priestmax > 0)},
    {castercode::Paladin, WHEN(hasphase(c, {Paladin}))}, {castercode::Ranger, WHEN(hasphase(c, {Ranger}))},
    {castercode::Bard, WHEN(hasphase(c, {Bard}))},
};

// The heading of a spell level that opens at a class level. It moves right if the column before holds withheld cells.
struct Column {
    int opens;
    bool shifted = false;
};

std::vector<Column> columnspastfourth(const Character& c, castercode caster) {
    const int intelligence = c.intelligence;
    switch (caster) {
        // The heading of level 7 moves when Intuition is below 17, which is just when withheld
        // marks the cells of level 6 (11 + 6 = 17).
        case castercode::Cleric: return {{9}, {11}, {14, c.intuition < 17}};
        case castercode::Knight: return {{0}, {0}, {0}};
        case castercode::Bard: return {{13}, {16, intelligence < 10}, {21, intelligence < 12}, {29, intelligence < 14}};
        case castercode::Magician:
            return {{9},
                    {12, intelligence < 10},
                    {14, intelligence < 12},
                    {16, intelligence < 14},
                    {17, intelligence < 16}};
        default: return {};
    }
}

void heading(const Character& c, Writer& sheet, castercode caster, int top) {
    sheet.line('/', c.charactername, "'s ", casters[caster].name, " spells per day:");
    sheet.line();
    sheet.write(caster == castercode::Ranger ? "  Spell Level:  1  2  3" : "  Spell Level:  1  2  3  4");
    for (int spelllevel = 5; const Column& column : columnspastfourth(c, caster)) {
        if (column.shifted) sheet.write("  ");
        // With a top of 12 a cleric gets the headings 5 and 6, which open at 9 and 11, but not 7,
        // which opens at 14.
        if (top >= column.opens) sheet.write("  ", spelllevel);
        ++spelllevel;
    }
    sheet.line();
    sheet.line("      ______________________________");
    if (caster == castercode::Bard) sheet.line();
}

// Spells that the level gives, but that the character's score is too low to cast.
bool withheld(const Character& c, castercode caster, int spelllevel) {
    // A cleric needs Intuition 17 for level 6 and 18 for level 7. A magician needs a Reason of
    // twice the spell level from level 5 on, so 10 for level 5 and 18 for level 9.
    if (caster == castercode::Cleric) return spelllevel >= 6 && c.intuition < 11 + spelllevel;
    return caster == castercode::Magician && spelllevel >= 5 && c.reason < 2 * spelllevel;
}

void spellrow(const Character& c, Writer& sheet, castercode caster, int level) {
    sheet.write("      Level ", level, ':', padstring(level));
    for (int spelllevel = 1; spelllevel <= highestspelllevel(c, caster, level); ++spelllevel) {
        const int spells = spellsperday(c, caster, level, spelllevel);
        // A withheld 2 reads "0(2)", four characters against the two of a plain "2 ". The two
        // spaces that heading adds for a shifted column make up this difference.
        sheet.write(padstring(spells),
                    withheld(c, caster, spelllevel) ? concat("0(", spells, ')') : concat(spells, ' '));
    }
    sheet.line();
}

bool hasspells(const Character& c, castercode caster) {
    if (caster == castercode::Ranger) return c.rangerpriestspells;
    return caster != castercode::Bard || (c.bardwizardspells && !oneof(c.race, {racecode::Dwarf, racecode::Halfling}));
}

void spelltable(const Character& c, Writer& sheet, castercode caster) {
    constexpr int firstrangerspell = 8;
    const int top = toplevelof(c, casters[caster].group);
    if (!hasspells(c, caster)) return;
    // A ranger who cannot reach level 8 gets an empty line in place of a table.
    if (caster == castercode::Ranger && top < firstrangerspell) return sheet.line();

    heading(c, sheet, caster, top);
    const bool warrior = casters[caster].group == levelgroup::Warrior;
    // A warrior's table ends at the row that lastspellrow gives, the others at maxlevel; a lower
    // `top` cuts either short.
    const int last = warrior ? lastspellrow(c, caster) : maxlevel;
    for (int level = 1; level <= std::min(top, last); ++level) spellrow(c, sheet, caster, level);

    // The closing remark is only for a warrior's table that was written to its last row, which
    // includes a `top` equal to `last`.
    if (!warrior || top < last) return;
    sheet.line("  No additional spells at higher levels.");
    if (caster != castercode::Ranger) sheet.line();
}

void spelltables(const Character& c, Writer& sheet) {
    using Rules = std::span<const TableRule>;
    // The two arrays differ in length and therefore in type. Converting both to a span gives the
    // conditional a common type.
    for (const TableRule& rule : isdualclassed(c) ? Rules{dualclasstables} : Rules{classtables}) {
        if (!rule.when(c)) continue;
        spelltable(c, sheet, rule.caster);
        sheet.line();
    }
}

}  // namespace

void spellsandturning(const Character& c, Writer& sheet) {
    if (c.shortsheet) return;
    spelltables(c, sheet);
    sheet.line();
    undeadtables(c, sheet);
    spirittable(c, sheet);
    sheet.lines({"", "", ""});
}

}  // namespace stargen::stage4
