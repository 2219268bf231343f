/*
 * Checks the highest levels open to class groups, the level-by-level table built within those
 * limits, and the weights that strength scores allow. Characters come from makecharacter or
 * makedualclass, may take a small change, and then pass through levellimits and leveltable in that
 * order. One row of the result is turned into text and compared whole. Dice that never vary make
 * the hit points exact. The strength test stands apart and calls its two rules directly.
 */
#include "core/rules/level_table.h"

#include "core/rules/hit_points.h"
#include "core/rules/level_limits.h"
#include "core/rules/levels.h"
#include "core/rules/strength.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using enum classcode;
using enum racecode;

using Change = void (*)(Character&);
// Changes are plain function pointers, so a lambda given as one cannot capture: whatever it sets
// must be written inside it.
constexpr Change asitis = [](Character&) {};

// Every die shows its lowest face.
struct LowDice final : Dice {
    LowDice() : Dice(0) {}
    // Draws count from zero, so 0 stands for a face of 1, and the expected hit points are the same
    // on every run.
    int draw(int) override { return 0; }
};

// Takes the character by value, so one plan can be tabulated again under another setting, as the
// dual-class test does. The change comes before levellimits because scores and flags move the
// maxima, and levellimits before leveltable because the number of rows follows them.
Character tabulated(Character c, Change change = asitis) {
    LowDice dice;
    change(c);
    levellimits(c);
    leveltable(c, dice);
    return c;
}

// Label, experience, hit points and THAC0.
std::string rowof(const Character& c, int row) {
    return concat(c.levelclass[row], ' ', c.levelxp[row], ' ', c.hitpoints[row], ' ', c.levelthac0[row]);
}

TEST(LevelLimits, FollowRaceSettingAndPrimeRequisites) {
    const struct {
        racecode race;
        classcode charclass;
        Change change;
        // The maximum looked at need not belong to the character's own class: the dwarf fighter
        // with intelligence 17 is checked for a wizard limit of 2.
        Byte Character::*maximum;
        int expected;
    } cases[] = {
        {Human, Fighter, [](Character& c) { c.strength = 18; }, &Character::fightermax, 30},
        {Dwarf, Fighter, [](Character& c) { c.intelligence = 17; }, &Character::wizardmax, 2},
        {Dwarf, Psionicist, [](Character& c) { c.constitution = c.wisdom = 20; }, &Character::psionicmax, 13},
        {Elf, Druid, [](Character& c) { c.wisdom = 18, c.charisma = 15; }, &Character::priestmax, 13},
        {HalfElf, Bard, asitis, &Character::roguemax, 30},
        {Tiefling, Fighter, asitis, &Character::fightermax, 13},
        {Tiefling, FighterThief, asitis, &Character::fightermax, 12},
        {Genasi, Cleric, [](Character& c) { c.elementkind = elementcode::Earth; }, &Character::priestmax, 13},
        {HalfElf, Magician, [](Character& c) { c.milieu = milieucode::Dragonlance; }, &Character::wizardmax, 7},
        {HalfElf, Ranger, [](Character& c) { c.milieu = milieucode::Dragonlance; }, &Character::fightermax, 16},
        {Elf, Chronomancer, [](Character& c) { c.chronokind = chronocode::TemporalRaider; }, &Character::wizardmax, 12},
        {Voadkyn, Runecaster, asitis, &Character::wizardmax, 9},
        // The caps of rangers and of Voadkyn runecasters come after the bonuses for prime requisites.
        {Elf, Ranger, [](Character& c) { c.dexterity = c.strength = c.wisdom = 17; }, &Character::fightermax, 15},
        {Voadkyn, Runecaster, [](Character& c) { c.intelligence = 18; }, &Character::wizardmax, 9},
        {Dwarf, Undead, asitis, &Character::wizardmax, 30},
        {Campaign1, Thief, asitis, &Character::roguemax, 1},
    };
    for (const auto& each : cases) {
        Character c = makecharacter(each.race, each.charclass);
        each.change(c);
        levellimits(c);
        EXPECT_EQ(c.*each.maximum, each.expected) << concat(c.racename[each.race], ' ', c.classname[each.charclass]);
    }
}

TEST(LevelTable, ASingleClassHasARowForEachLevelOpenToIt) {
    const Character fighter = tabulated(makecharacter(Human, Fighter), [](Character& c) {
        c.strength = c.fitness = 17;
        c.nocombatpast20 = true;
    });
    EXPECT_EQ(fighter.levelchoices, 30);
    EXPECT_EQ(rowof(fighter, 1), "1 0 13 20");
    // Strength 17 takes a tenth off the fighter's usual 2000 experience. The 4 points gained since
    // row 1 are a die of 1 and 3 for fitness.
    EXPECT_EQ(rowof(fighter, 2), "2 1800 17 19");
    EXPECT_EQ(rowof(fighter, 25), "25 3825000 93 1");

    // The race caps the dwarf at 12 rows unless unlimitedlevels lifts the cap to 30. No rows at
    // all is a valid result too, as the non-adventurer shows.
    EXPECT_EQ(tabulated(makecharacter(Dwarf, Thief)).levelchoices, 12);
    EXPECT_EQ(tabulated(makecharacter(Dwarf, Thief), [](Character& c) { c.unlimitedlevels = true; }).levelchoices, 30);
    EXPECT_EQ(tabulated(makecharacter(Campaign1, Thief)).levelchoices, 1);
    EXPECT_EQ(tabulated(makecharacter(Human, NonAdventurer)).levelchoices, 0);
}

TEST(LevelTable, EachClassHasItsOwnExperienceDieAndCombat) {
    const struct {
        racecode race;
        classcode charclass;
        Change change;
        // By row 4 the settings can be told apart: priestfightsmage moves a cleric's THAC0 from 18
        // to 19, and a magician with fitness 3 has 4 hit points, one for each level despite the
        // penalty.
        std::string_view fourthrow;
    } cases[] = {
        {Human, Druid, asitis, "4 7500 11 18"},
        {Human, Avenger, [](Character& c) { c.iswarrior = true; }, "4 9000 13 17"},
        {Human, Cleric, [](Character& c) { c.priestfightsmage = c.priesthd4 = true; }, "4 6000 7 19"},
        {Human, Cleric, [](Character& c) { c.strongfitpriest = true, c.fitness = 21; }, "4 6000 41 18"},
        {Human, Magician, [](Character& c) { c.wizardfightsaspriest = c.racehpbonus = true; }, "4 10000 11 18"},
        {Human, Magician, [](Character& c) { c.fitness = 3; }, "4 10000 4 19"},
        {Human, Chronomancer, [](Character& c) { c.chronokind = chronocode::TemporalChampion; }, "4 16000 7 17"},
        {Gnome, Tinker, asitis, "4 10000 7 19"},
        {Firbolg, Fighter, [](Character& c) { c.isnonplayer = true; }, "4 8000 17 17"},
        {Elf, Undead, [](Character& c) { c.undeadhitdie = 12, c.undeadattacksas = classgroup::Rogue; }, "4 8000 15 19"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(rowof(tabulated(makecharacter(each.race, each.charclass), each.change), 4), each.fourthrow)
            << builtinclassnames[each.charclass];
    }
}

TEST(LevelTable, ACombinationMergesItsGroupsByExperience) {
    const Character c = tabulated(makecharacter(Dwarf, FighterThief, {Fighter, Thief}));
    // A row raises one group by one level, so going from 1/1 to 15/12 takes 14 + 11 steps, which
    // makes 26 rows with the first.
    EXPECT_EQ(c.levelchoices, 15 + 12 - 1);
    EXPECT_EQ(rowof(c, 1), "1/1 0 8 20");
    // The thief's second level at 1250 comes before the fighter's at 2000, so the thief's figure
    // rises first.
    EXPECT_EQ(rowof(c, 2), "1/2 1250 9 20") << "8.5 rounds up";
    EXPECT_EQ(rowof(c, 3), "2/2 2000 9 19");
    EXPECT_EQ(rowof(c, 26), "15/12 1750000 28 6");
}

TEST(LevelTable, ADualClassGainsHitPointsOnlyPastItsOldLevel) {
    Character plan = makedualclass({{SolamnicKnight, 3}, {Gypsy, 30}});
    const Character c = tabulated(plan);
    EXPECT_EQ(c.levelchoices, 33);
    EXPECT_EQ(rowof(c, 3), "3/0 4000 12 18");
    // Starting the new class costs nothing, so row 4 repeats the 4000 experience and 12 hit points
    // of row 3. Row 7 is the first where the new level, 4, passes the old 3, and there a point is
    // gained.
    EXPECT_EQ(rowof(c, 4), "3/1 4000 12 18");
    EXPECT_EQ(rowof(c, 7), "3/4 9000 13 18");

    plan.dualclassnewtables = true;
    // Under this setting THAC0 starts again with the new class, at 20, where the knight's 18 was
    // kept before. Experience still adds up: 4000 + 10000 at 3/5.
    EXPECT_EQ(rowof(tabulated(plan), 4), "3/1 4000 12 20");
    EXPECT_EQ(rowof(tabulated(plan), 8), "3/5 14000 14 18");

    const Character longest = tabulated(makedualclass({{Fighter, 27}, {Cleric, 28}, {Thief, 29}, {Magician, 30}}));
    // The label stands in row 27 + 28 + 29 + 30 = 114, and rows count from 1, so index 114 itself
    // is in use.
    EXPECT_EQ(longest.levelclass[longest.levelchoices], "27/28/29/30");
}

TEST(LevelTable, TheFrailestDualClassKeepsOneHitPointForEachLevel) {
    const Character c = tabulated(makedualclass({{Magician, 2}, {Thief, 30}}), [](Character& c) {
        c.isnonplayer = true;
        c.fitness = 3;
    });
    // These rows stand for 1/0, 2/0, 2/1 and 2/4. The total waits at 2 until the thief passes
    // level 2, then grows by one at 2/3 and again at 2/4.
    EXPECT_THAT((std::array<int, 4>{c.hitpoints[1], c.hitpoints[2], c.hitpoints[3], c.hitpoints[6]}),
                testing::ElementsAre(1, 2, 2, 4));
}

TEST(Strength, APercentileCountsOnlyAt18) {
    const std::array<int, 3> cases[] = {{17, 50, 220}, {18, 0, 255},  {18, 1, 280},   {18, 60, 314},
                                        {18, 90, 376}, {18, 99, 460}, {18, 100, 480}, {19, 50, 640}};
    for (const auto& [score, percentile, pounds] : cases) {
        Character c;
        c.muscle = c.stamina = score;
        c.estrmuscle = c.estrstamina = percentile;
        maxpress(c);
        weightallowance(c);
        EXPECT_EQ(c.maxpresslb, pounds);
        EXPECT_EQ(c.weightallow, pounds);
        // The percentile is cleared in the character itself at 17 and 19, so the 50 given there
        // has no part in the 220 or 640 pounds.
        EXPECT_EQ(c.estrmuscle, score == 18 ? percentile : 0);
    }
}

}  // namespace
}  // namespace stargen::test
