/*
 * Compares the daily spells of each kind of caster, written as one row of counts, with the row
 * expected at a given level. Most cases start from a fresh character with at most one flag set.
 * The last checks use a special kind of wizard, a high intuition and a block of daily bonuses.
 */
#include "core/rules/spells_per_day.h"

#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using enum castercode;

// Each count is followed by a blank, the last one too, so the expected rows end in one. A caster
// with no spells yet gives an empty string, since the loop never runs.
std::string spellsof(const Character& c, castercode caster, int level) {
    std::string row;
    for (int spelllevel = 1; spelllevel <= highestspelllevel(c, caster, level); ++spelllevel) {
        row += concat(spellsperday(c, caster, level, spelllevel), ' ');
    }
    return row;
}

TEST(SpellsPerDay, EachCasterReadsItsOwnTable) {
    const struct {
        castercode caster;
        Flag flag;
        int level;
        std::string_view spells;
    } cases[] = {
        {Cleric, nullptr, 0, ""},
        {Cleric, nullptr, 11, "5 4 4 3 2 1 "},
        {Cleric, nullptr, 25, "9 9 9 9 9 8 4 "},
        {Paladin, nullptr, 8, ""},
        {Paladin, nullptr, 30, "3 3 3 3 "},
        {Paladin, &Character::palspellssooner, 12, "2 2 1 "},
        {Paladin, &Character::palspellsmuchsooner, 12, "3 2 2 "},
        {Knight, nullptr, 6, "1 "},
        {Knight, &Character::palspellssooner, 13, "9 7 3 2 2 1 1 "},
        {Knight, &Character::palspellsmuchsooner, 0, ""},
        {Knight, &Character::palspellsmuchsooner, 1, "2 "},
        {Knight, &Character::palspellsmuchsooner, 20, "9 9 5 4 3 2 1 "},
        {Ranger, nullptr, 13, "3 2 1 "},
        {Bard, nullptr, 29, "6 6 5 5 5 5 5 1 "},
        {Magician, nullptr, 16, "5 5 5 5 5 3 2 1 "},
        {Magician, &Character::bonusspellsanymage, 3, "3 2 "},
        {Magician, &Character::whiterobe, 11, "4 4 4 3 3 2 1 "},
        {Magician, &Character::redrobe, 6, "4 3 2 "},
        {Magician, &Character::redrobe, 7, "4 3 2 1 "},
        {Magician, &Character::blackrobe, 13, "5 5 5 4 3 2 1 1 1 "},
    };
    for (const auto& each : cases) {
        Character c;
        // A null flag leaves the character as it was made.
        if (each.flag) c.*each.flag = true;
        EXPECT_EQ(spellsof(c, each.caster, each.level), each.spells) << casters[each.caster].name << each.level;
    }

    Character c;
    c.chronokind = chronocode::TemporalChampion;
    EXPECT_EQ(spellsof(c, Magician, 30), "3 3 3 3 3 2 2 2 1 ");
    c.intuition = 18;
    // A cleric of level 3 has two spell levels, so only those two counts appear, although
    // intuition 18 also earns bonuses for higher ones.
    EXPECT_EQ(spellsof(c, Cleric, 3), "4 3 ") << "no bonus at a level without spells";
}

TEST(SpellsPerDay, NoCasterReadsAnotherClasssDailyBonus) {
    Character c;
    // All seven slots are on at once, so a caster that read a slot belonging to another class
    // would show too many spells in its row.
    for (int slot = 23; slot <= 29; ++slot) c.dailybonus[slot] = true;
    EXPECT_EQ(spellsof(c, Bard, 30), "6 6 6 6 5 5 5 1 ");
    EXPECT_EQ(spellsof(c, Knight, 18), "10 10 6 5 3 2 1 ");
    EXPECT_EQ(spellsof(c, Ranger, 16), "4 4 4 ");
}

}  // namespace
}  // namespace stargen::test
