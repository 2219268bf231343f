/*
 * Works out how many spells of a given spell level a caster has in a day, from constant tables of
 * class level against spell level. A caster's entry is found in two steps: owntable picks the
 * table that fits the caster's kind, robe and specials, and lookup takes the last row that the
 * level reaches. tablespells joins the two, and spellsperday adds the bonus spells on top. Nothing
 * here changes the character, so the functions can be called in any order.
 */
#include "core/rules/spells_per_day.h"

#include <span>

namespace stargen {
namespace {

using enum castercode;

// The spells of each spell level, from this class level until the next row.
struct SpellRow {
    // The lowest class level, or the lowest Intuition score in wisdombonustable, at which the row
    // applies.
    int level;
    // Indexed by spell level minus 1. Entries left out of a row are zero, so {2, 1} gives nothing
    // from the third spell level up.
    std::array<int, 9> spells;
};
using SpellTable = std::span<const SpellRow>;

// clang-format off
constexpr SpellRow clericspelltable[] = {
    { 1, {1}},                    { 2, {2}},                    { 3, {2, 1}},
    { 4, {3, 2}},                 { 5, {3, 3, 1}},              { 6, {3, 3, 2}},
    { 7, {3, 3, 2, 1}},           { 8, {3, 3, 3, 2}},           { 9, {4, 4, 3, 2, 1}},
    {10, {4, 4, 3, 3, 2}},        {11, {5, 4, 4, 3, 2, 1}},     {12, {6, 5, 5, 3, 2, 2}},
    {13, {6, 6, 6, 4, 2, 2}},     {14, {6, 6, 6, 5, 3, 2, 1}},  {15, {6, 6, 6, 6, 4, 2, 1}},
    {16, {7, 7, 7, 6, 4, 3, 1}},  {17, {7, 7, 7, 7, 5, 3, 2}},  {18, {8, 8, 8, 8, 6, 4, 2}},
    {19, {9, 9, 8, 8, 6, 4, 2}},  {20, {9, 9, 9, 8, 7, 5, 2}},  {21, {9, 9, 9, 9, 8, 6, 2}},
    {22, {9, 9, 9, 9, 9, 6, 3}},  {23, {9, 9, 9, 9, 9, 7, 3}},  {24, {9, 9, 9, 9, 9, 8, 3}},
    {25, {9, 9, 9, 9, 9, 8, 4}},  {26, {9, 9, 9, 9, 9, 9, 4}},  {27, {9, 9, 9, 9, 9, 9, 5}},
    {28, {9, 9, 9, 9, 9, 9, 6}},  {29, {9, 9, 9, 9, 9, 9, 7}},  {30, {9, 9, 9, 9, 9, 9, 8}},
};

// By Intuition instead of level.
constexpr SpellRow wisdombonustable[] = {
    {13, {1}},                    {14, {2}},                    {15, {2, 1}},
    {16, {2, 2}},                 {17, {2, 2, 1}},              {18, {2, 2, 1, 1}},
    {19, {3, 2, 2, 1}},           {20, {3, 3, 2, 2}},           {21, {3, 3, 3, 2, 1}},
    {22, {3, 3, 3, 3, 2}},        {23, {3, 3, 3, 3, 4}},        {24, {3, 3, 3, 3, 4, 2}},
    {25, {3, 3, 3, 3, 4, 2, 2}},
};

// A paladin has no spells before level 9, as lookup finds no row for a lower level.
constexpr SpellRow paladinspelltable[] = {
    { 9, {1}},           {10, {2}},           {11, {2, 1}},
    {12, {2, 2}},        {13, {2, 2, 1}},     {14, {3, 2, 1}},
    {15, {3, 2, 1, 1}},  {16, {3, 3, 2, 1}},  {17, {3, 3, 3, 1}},
    {18, {3, 3, 3, 1}},  {19, {3, 3, 3, 2}},  {20, {3, 3, 3, 3}},
};

// Begins three levels earlier than the plain table but is not that table shifted: level 7 still
// gives one spell here, where the plain table gives two at level 10. That is why paladins need
// tables of their own, while a knight gets by with headstart.
constexpr SpellRow paladinsoonertable[] = {
    { 6, {1}},           { 7, {1}},           { 8, {2}},
    { 9, {2, 1}},        {10, {2, 1}},        {11, {2, 2}},
    {12, {2, 2, 1}},     {13, {2, 2, 2}},     {14, {3, 2, 2}},
    {15, {3, 2, 2}},     {16, {3, 2, 2, 1}},  {17, {3, 3, 2, 1}},
    {18, {3, 3, 3, 1}},  {19, {3, 3, 3, 1}},  {20, {3, 3, 3, 2}},
};

// Begins at level 4, and its last row is the only paladin row with four spells of the first level.
constexpr SpellRow paladinmuchsoonertable[] = {
    { 4, {1}},           { 5, {1}},           { 6, {2}},
    { 7, {2, 1}},        { 8, {2, 1}},        { 9, {2, 2}},
    {10, {2, 2, 1}},     {11, {2, 2, 2}},     {12, {3, 2, 2}},
    {13, {3, 2, 2}},     {14, {3, 2, 2, 1}},  {15, {3, 3, 2, 1}},
    {16, {3, 3, 3, 1}},  {17, {3, 3, 3, 1}},  {18, {3, 3, 3, 2}},
    {19, {3, 3, 3, 3}},  {20, {4, 3, 3, 3}},
};

// Also serves knights with a head start, who enter it at a higher row than their own level, so a
// change here moves them too.
constexpr SpellRow knightspelltable[] = {
    { 6, {1}},                    { 7, {2}},                    { 8, {2, 1}},
    { 9, {3, 2}},                 {10, {4, 2}},                 {11, {4, 2, 1}},
    {12, {5, 3, 1, 1}},           {13, {6, 4, 1, 1, 1}},        {14, {7, 5, 2, 1, 1, 1}},
    {15, {8, 6, 3, 2, 1, 1, 1}},  {16, {9, 7, 3, 2, 2, 1, 1}},  {17, {9, 8, 4, 3, 2, 2, 1}},
    {18, {9, 9, 5, 4, 3, 2, 1}},
};

// Ends at level 16, so a ranger of a higher level keeps three spells of each of the three spell
// levels.
constexpr SpellRow rangerspelltable[] = {
    { 8, {1}},        { 9, {2}},        {10, {2, 1}},
    {11, {2, 2}},     {12, {2, 2, 1}},  {13, {3, 2, 1}},
    {14, {3, 2, 2}},  {15, {3, 3, 2}},  {16, {3, 3, 3}},
};

// A bard of level 1 has no row and so no spells. The eighth spell level is first reached at level
// 29.
constexpr SpellRow bardspelltable[] = {
    { 2, {1}},                       { 3, {2}},                       { 4, {2, 1}},
    { 5, {3, 1}},                    { 6, {3, 2}},                    { 7, {3, 2, 1}},
    { 8, {3, 3, 1}},                 { 9, {3, 3, 2}},                 {10, {3, 3, 2, 1}},
    {11, {3, 3, 3, 1}},              {12, {3, 3, 3, 2}},              {13, {3, 3, 3, 2, 1}},
    {14, {3, 3, 3, 3, 1}},           {15, {3, 3, 3, 3, 2}},           {16, {4, 3, 3, 3, 2, 1}},
    {17, {4, 4, 3, 3, 3, 1}},        {18, {4, 4, 4, 3, 3, 2}},        {19, {4, 4, 4, 4, 3, 2}},
    {20, {4, 4, 4, 4, 4, 3}},        {21, {4, 4, 4, 4, 4, 3, 1}},     {22, {4, 4, 4, 4, 4, 4, 2}},
    {23, {4, 4, 4, 4, 4, 4, 3}},     {24, {4, 4, 4, 4, 4, 4, 4}},     {25, {5, 5, 4, 4, 4, 4, 4}},
    {26, {5, 5, 5, 5, 4, 4, 4}},     {27, {5, 5, 5, 5, 5, 5, 4}},     {28, {6, 5, 5, 5, 5, 5, 5}},
    {29, {6, 6, 5, 5, 5, 5, 5, 1}},  {30, {6, 6, 6, 6, 5, 5, 5, 1}},
};

// Also the table for a robed magician at each level that the order's own table leaves out, so a
// change here reaches the three orders as well.
constexpr SpellRow wizardspelltable[] = {
    { 1, {1}},                          { 2, {2}},                          { 3, {2, 1}},
    { 4, {3, 2}},                       { 5, {4, 2, 1}},                    { 6, {4, 2, 2}},
    { 7, {4, 3, 2, 1}},                 { 8, {4, 3, 3, 2}},                 { 9, {4, 3, 3, 2, 1}},
    {10, {4, 4, 3, 2, 2}},              {11, {4, 4, 4, 3, 3}},              {12, {4, 4, 4, 4, 4, 1}},
    {13, {5, 5, 5, 4, 4, 2}},           {14, {5, 5, 5, 4, 4, 2, 1}},        {15, {5, 5, 5, 5, 5, 2, 1}},
    {16, {5, 5, 5, 5, 5, 3, 2, 1}},     {17, {5, 5, 5, 5, 5, 3, 3, 2}},     {18, {5, 5, 5, 5, 5, 3, 3, 2, 1}},
    {19, {5, 5, 5, 5, 5, 3, 3, 3, 1}},  {20, {5, 5, 5, 5, 5, 4, 3, 3, 2}},  {21, {5, 5, 5, 5, 5, 4, 4, 4, 2}},
    {22, {5, 5, 5, 5, 5, 4, 4, 4, 3}},  {23, {5, 5, 5, 5, 5, 4, 5, 5, 3}},  {24, {5, 5, 5, 5, 5, 4, 5, 5, 4}},
    {25, {5, 5, 5, 5, 5, 4, 5, 5, 5}},  {26, {6, 6, 6, 6, 5, 4, 5, 5, 5}},  {27, {6, 6, 6, 6, 6, 6, 6, 5, 5}},
    {28, {6, 6, 6, 6, 6, 6, 6, 6, 6}},  {29, {7, 7, 7, 7, 6, 6, 6, 6, 6}},  {30, {7, 7, 7, 7, 7, 7, 7, 6, 6}},
};

// Complete in itself: magiciantable returns it without a look at the robes or at wizardspelltable.
// From level 19 on the last row holds.
constexpr SpellRow championtable[] = {
    { 1, {1}},                          { 2, {1}},                          { 3, {1, 1}},
    { 4, {2, 1}},                       { 5, {2, 1, 1}},                    { 6, {2, 1, 1}},
    { 7, {2, 2, 1, 1}},                 { 8, {2, 2, 2, 1}},                 { 9, {2, 2, 2, 1, 1}},
    {10, {2, 2, 2, 1, 1}},              {11, {2, 2, 2, 2, 2}},              {12, {2, 2, 2, 2, 2, 1}},
    {13, {3, 3, 3, 2, 2, 1}},           {14, {3, 3, 3, 2, 2, 1, 1}},        {15, {3, 3, 3, 3, 3, 1, 1}},
    {16, {3, 3, 3, 3, 3, 2, 1, 1}},     {17, {3, 3, 3, 3, 3, 2, 2, 1}},     {18, {3, 3, 3, 3, 3, 2, 2, 1, 1}},
    {19, {3, 3, 3, 3, 3, 2, 2, 2, 1}},
};

// Used whole, like championtable, so each level needs its row here; from level 20 on the last one
// holds.
constexpr SpellRow raidertable[] = {
    { 1, {1}},                          { 2, {1}},                          { 3, {1, 1}},
    { 4, {2, 1}},                       { 5, {3, 1, 1}},                    { 6, {3, 1, 1}},
    { 7, {3, 2, 1, 1}},                 { 8, {3, 2, 2, 1}},                 { 9, {3, 2, 2, 1, 1}},
    {10, {3, 3, 2, 1, 1}},              {11, {3, 3, 3, 2, 2}},              {12, {3, 3, 3, 3, 3, 1}},
    {13, {4, 4, 4, 3, 3, 1}},           {14, {4, 4, 4, 3, 3, 1, 1}},        {15, {4, 4, 4, 4, 4, 1, 1}},
    {16, {4, 4, 4, 4, 4, 2, 1, 1}},     {17, {4, 4, 4, 4, 4, 2, 2, 1}},     {18, {4, 4, 4, 4, 4, 2, 2, 1, 1}},
    {19, {4, 4, 4, 4, 4, 2, 2, 2, 1}},  {20, {4, 4, 4, 4, 4, 3, 2, 2, 1}},
};

// The three orders of Krynn have only the rows in which they differ from other wizards.
constexpr SpellRow whiterobetable[] = {
    {10, {4, 4, 3, 2, 2, 1}},           {11, {4, 4, 4, 3, 3, 2, 1}},        {12, {4, 4, 4, 4, 4, 3, 2, 1}},
    {13, {5, 5, 5, 4, 4, 3, 2, 1}},     {14, {5, 5, 5, 4, 4, 3, 2, 1}},     {15, {5, 5, 5, 5, 5, 3, 2, 2, 1}},
    {16, {5, 5, 5, 5, 5, 4, 2, 2, 1}},  {17, {5, 5, 5, 5, 5, 4, 3, 3, 2}},  {18, {5, 5, 5, 5, 5, 4, 3, 3, 3}},
    {19, {5, 5, 5, 5, 5, 4, 3, 3, 1}},
};

// Levels 7 to 9 are left out between the rows, and for them magiciantable turns to
// wizardspelltable.
constexpr SpellRow redrobetable[] = {
    { 4, {3, 2, 1}},                    { 5, {4, 3, 1}},                    { 6, {4, 3, 2}},
    {10, {5, 4, 3, 2, 2, 1}},           {11, {5, 4, 4, 3, 3, 2}},           {12, {5, 4, 4, 4, 4, 2, 1}},
    {13, {5, 5, 5, 4, 4, 2, 1, 1}},     {14, {5, 5, 5, 4, 4, 2, 2, 1}},     {15, {5, 5, 5, 5, 5, 2, 2, 1, 1}},
    {16, {6, 5, 5, 5, 5, 3, 2, 1, 1}},  {17, {6, 5, 5, 5, 5, 3, 3, 2, 1}},  {18, {6, 6, 5, 5, 5, 3, 3, 2, 2}},
};

// Has rows for levels 10 to 19 only; below and above these a black robe reads wizardspelltable.
constexpr SpellRow blackrobetable[] = {
    {10, {4, 4, 3, 2, 2, 1}},           {11, {4, 4, 4, 3, 2, 1}},           {12, {4, 4, 4, 4, 2, 1, 1}},
    {13, {5, 5, 5, 4, 3, 2, 1, 1, 1}},  {14, {5, 5, 5, 4, 4, 2, 1, 1, 1}},  {15, {5, 5, 5, 5, 5, 2, 1, 1, 1}},
    {16, {5, 5, 5, 5, 5, 3, 2, 1, 1}},  {17, {5, 5, 5, 5, 5, 4, 3, 2, 1}},  {18, {5, 5, 5, 5, 5, 4, 3, 2, 1}},
    {19, {5, 5, 5, 5, 5, 4, 3, 3, 1}},
};
// clang-format on

int lookup(SpellTable table, int level, int spelllevel) {
    // The spell level less 1 is the index into an array of nine, so it has to be 1 to 9.
    checkrange(spelllevel, 1, 9);
    int spells = 0;
    // The rows must stand in rising order of level, because the loop runs to the end and each row
    // that fits replaces the one before. Clerics of level 35 thus get row 30, and a paladin of
    // level 8 fits no row and keeps the 0.
    for (const SpellRow& row : table) {
        if (row.level <= level) spells = row.spells[spelllevel - 1];
    }
    return spells;
}

// The result depends on the level as well as on the character, so it must be asked for anew for
// each level and not kept for another one.
SpellTable magiciantable(const Character& c, int level) {
    if (c.chronokind == chronocode::TemporalChampion) return championtable;
    if (c.chronokind == chronocode::TemporalRaider) return raidertable;

    // Should more than one robe be set, white goes before red and red before black. Without a robe
    // the table is empty, which leads to wizardspelltable below.
    const SpellTable order = c.whiterobe   ? SpellTable{whiterobetable}
                             : c.redrobe   ? SpellTable{redrobetable}
                             : c.blackrobe ? SpellTable{blackrobetable}
                                           : SpellTable{};
    // Asks for a row of exactly this level. If the order's table were returned regardless, lookup
    // would fall back to an earlier row: a red robe of level 8 would get row 6, {4, 3, 2}, instead
    // of the wizard's {4, 3, 3, 2}.
    return std::ranges::find(order, level, &SpellRow::level) != order.end() ? order : wizardspelltable;
}

// The level matters only to magicians. Paladins leave the switch to have their table chosen by the
// two flags below.
SpellTable owntable(const Character& c, castercode caster, int level) {
    switch (caster) {
        case Magician: return magiciantable(c, level);
        case Cleric: return clericspelltable;
        case Bard: return bardspelltable;
        case Knight: return knightspelltable;
        case Ranger: return rangerspelltable;
        case Paladin: break;
    }
    // Tested before palspellssooner, so the earlier start wins if both are set.
    if (c.palspellsmuchsooner) return paladinmuchsoonertable;
    if (c.palspellssooner) return paladinsoonertable;
    return paladinspelltable;
}

// A knight whose spells come sooner casts as one of a higher level.
int headstart(const Character& c, castercode caster) {
    // Paladins use the same two flags, but owntable has already given them another table; a head
    // start on top would count the flag twice.
    if (caster != Knight) return 0;
    // With 6 levels added, a knight of level 1 reads row 7 and has two spells of the first level.
    // With 3 added, the first spell comes at level 3.
    return c.palspellsmuchsooner ? 6 : c.palspellssooner ? 3 : 0;
}

}  // namespace

// The table is chosen by the true level and read at the raised one. The two do not clash, since
// only magicians choose by level and only knights are raised.
int tablespells(const Character& c, castercode caster, int level, int spelllevel) {
    // Must come before the head start is added, or a knight of level 0 would read row 6 and have a
    // spell.
    if (level < 1) return 0;
    return lookup(owntable(c, caster, level), level + headstart(c, caster), spelllevel);
}

// Counts down from the most spell levels the caster can have and stops at the first with an entry.
// For a cleric of level 5, {3, 3, 1}, levels 7 to 4 give 0 and the result is 3.
int highestspelllevel(const Character& c, castercode caster, int level) {
    int highest = casters[caster].spelllevels;
    while (highest > 0 && tablespells(c, caster, level, highest) == 0) --highest;
    return highest;
}

// Takes the table as it is at maxlevel and relies on its last row being the highest. The head
// start is taken off to get back to the knight's own level: 18 - 6 = 12 with palspellsmuchsooner.
int lastspellrow(const Character& c, castercode caster) {
    return owntable(c, caster, maxlevel).back().level - headstart(c, caster);
}

// Here lookup compares the rows with the score instead of a level. Intuition below 13 gives 0, and
// 15 gives two spells of the first level and one of the second.
int wisdombonusspells(int intuition, int spelllevel) { return lookup(wisdombonustable, intuition, spelllevel); }

// The range is tested first because the casters' entries lie side by side in dailybonus. For a
// bard, spell level 7 would be slot 16 + 7 = 23, which is the paladin's first.
bool hasdailybonus(const Character& c, castercode caster, int spelllevel) {
    return between(spelllevel, 1, casters[caster].bonuslevels) && c.dailybonus[dailybonusslot(caster, spelllevel)];
}

// A cleric of level 4 with Intuition 18 has 3 + 2 = 5 spells of the first level before any daily
// bonus.
int spellsperday(const Character& c, castercode caster, int level, int spelllevel) {
    int spells = tablespells(c, caster, level, spelllevel);
    // Bonuses never open a spell level. The same cleric gets none of the third level, though
    // Intuition 18 lists one there.
    if (spells == 0) return 0;
    if (caster == Cleric) spells += wisdombonusspells(c.intuition, spelllevel);
    // Holding both specials still adds one spell, not two.
    if (caster == Magician && (c.bonusspellsoneschool || c.bonusspellsanymage)) ++spells;
    if (hasdailybonus(c, caster, spelllevel)) ++spells;
    return spells;
}

}  // namespace stargen
