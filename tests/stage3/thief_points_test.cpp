/*
 * Checks how bonus points are handed out over the thief skills, and who gets percentages without
 * being asked. A test sets the class, experience and owned skills, runs choosethiefskills on
 * scripted answers and compares the final percentages, the points and the pauses on the rig's
 * clock. The owned skills decide which rows the menu has and so which skill a typed number means.
 */
#include "stage3/thief_points.h"

#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using enum classcode;

// With every half at 13, only the base percentages count.
Character withskills(Character c, int xp = 0) {
    c.dexterity = c.aim = c.balance = 13;
    // The total goes into the slot of the current level, so the class and level must be set up
    // before this call.
    c.levelxp[c.level] = xp;
    c.haspickpockets = c.hasfindtraps = c.hasclimbwalls = true;
    return c;
}

TEST(ThiefPoints, AreCappedAt95AndABadAmountCostsAPause) {
    Character c = withskills(makecharacter(racecode::Human, Thief));
    Rig rig{"?", "2", "4", "20", "4", "31", "4", "20", "x", "1", "25"};
    stage3::choosethiefskills(c, rig.ask);
    EXPECT_EQ(rig.screens[2].text(),
              " 1.   Pick Pockets:     15%\n 2.   Find Traps:        5%\n 3.   Remove Traps:      5%\n"
              " 4.   Climb Walls:      60%\n60 bonus points to distribute... \n\n\n"
              "Which ability will you raise? (1-4): \n");
    // The 60 points are spent as 20 + 15 + 25: Climb Walls goes from 60 to 80 and then takes just
    // the 15 up to 95, which leaves 25 for Pick Pockets. Detect Noise has its base 15 without
    // being on the menu.
    EXPECT_EQ(ThiefSkills(c),
              (ThiefSkills{.pickpockets = 40, .findtraps = 5, .removetraps = 5, .detectnoise = 15, .climbwalls = 95}));
    EXPECT_EQ(rig.clock.paused.count(), 10'000);
}

TEST(ThiefPoints, ARejectedDistributionStartsAfreshWithoutTheTrapsQuestion) {
    Character c = withskills(makecharacter(racecode::HalfElf, Bard), 1250);
    // The first round spends 32 + 3 = 35 points and is refused with "n"; the second spends 30 + 5.
    // A repeated traps question would take one of these answers and upset the rest of the script.
    Rig rig{"1", "1", "32", "2", "3", "n", "2", "30", "2", "5", "?", "y"};
    stage3::choosethiefskills(c, rig.ask);
    EXPECT_TRUE(rig.typed.empty());
    EXPECT_EQ(c.pickpockets, 10 + 10);
    EXPECT_EQ(c.climbwalls, 50 + 35);
    EXPECT_EQ(c.findtrapslabel, "Find/Remove Traps:");
}

TEST(ThiefPoints, RandomAmountsNeverPauseAndEnoughPointsFillTheListedSkills) {
    // The bases are 15 + 5 + 60 = 80. With 180 points the sum is 260, below the ceiling of 3 * 95
    // = 285; another 30 points would already make 290, so the second case ends at the ceiling.
    for (const auto& [xp, total] : {std::pair{10'000, 80 + 180}, {20'000, 3 * 95}}) {
        Character c = withskills(makecharacter(racecode::Human, Thief), xp);
        Rig rig{"1", "y"};
        rig.ask.autoall = true;
        stage3::choosethiefskills(c, rig.ask);
        EXPECT_EQ(c.pickpockets + c.findtraps + c.climbwalls, total);
        EXPECT_EQ(rig.clock.paused.count(), 0);
    }
}

// A ranger's stealth, and a fighter's silent moves, follow tables of their own and give no thief percentages.
TEST(ThiefPoints, OthersGetThePercentagesOfTheThiefSkillsTheyOwnUnasked) {
    const struct {
        classcode charclass;
        Flag owned;
        bool percentages;
    } cases[] = {
        {Ranger, &Character::hashideinshadows, false}, {Ranger, &Character::hasmovesilently, false},
        {Fighter, &Character::hasmovesilently, false}, {Fighter, &Character::hashideinshadows, true},
        {Paladin, &Character::hasmovesilently, true},  {Ranger, &Character::hasescapebonds, true},
        {Magician, &Character::hasdetectnoise, true},
    };
    for (const auto& [charclass, owned, percentages] : cases) {
        Character c = makecharacter(racecode::Human, charclass);
        c.*owned = true;
        Rig rig;
        stage3::choosethiefskills(c, rig.ask);
        // Climb Walls serves as the probe although none of these characters owns it: 60 shows that
        // the base percentages were filled in, 0 that they were not.
        EXPECT_EQ(c.climbwalls, percentages ? 60 : 0) << builtinclassnames[charclass];
        EXPECT_TRUE(rig.screens.empty());
    }
}

TEST(ThiefPoints, StealthThatIsFilledUnaskedIsStillAThiefs) {
    Character c = makecharacter(racecode::Human, Thief);
    c.levelxp[c.level] = 20'000;
    c.hasmovesilently = true;
    Rig rig;
    stage3::choosethiefskills(c, rig.ask);
    EXPECT_EQ(c.movesilently, 95);
    EXPECT_TRUE(c.wildernessnote);
}

// The raider's marks are changes to the base percentages, so no skill starts below nothing.
TEST(ThiefPoints, ATemporalRaiderChangesTheBasePercentages) {
    Character c = withskills(makecharacter(racecode::Human, Chronomancer));
    c.chronokind = chronocode::TemporalRaider;
    c.hasfindtraps = false;
    // Without the traps skill Climb Walls is number 2. It takes 70 + 25 = 95, Pick Pockets 10 + 15
    // = 25, and the 40 points are used up.
    Rig rig{"2", "25", "1", "15"};
    stage3::choosethiefskills(c, rig.ask);
    EXPECT_EQ(rig.screens[0].row(1), " 1.   Pick Pockets:     10%");
    EXPECT_EQ(rig.screens[0].row(2), " 2.   Climb Walls:      70%");
    EXPECT_EQ(ThiefSkills(c), (ThiefSkills{.pickpockets = 25, .detectnoise = 25, .climbwalls = 95}));
    EXPECT_EQ(c.thiefbonuspoints, 0);
}

TEST(ThiefPoints, ADualClassThiefHasThePointsOfTheLevelsSpentAsOne) {
    // The thief's levels are the character's third to fifth. Level 2 lies before them, level 4 has
    // two of them for 60 + 30 points, and level 9 keeps the 120 of all three.
    for (const auto& [level, points] : {std::pair{2, 0}, {4, 90}, {9, 120}}) {
        Character c = withskills(makedualclass({{Fighter, 2}, {Thief, 3}, {Magician, 30}}));
        c.level = level;
        Rig rig{"2"};
        // One answer is too few to hand out points, so the call ends in error 100 when there are
        // some; with none it returns normally.
        EXPECT_EQ(errorof([&] { stage3::choosethiefskills(c, rig.ask); }), points > 0 ? 100 : 0);
        EXPECT_EQ(c.thiefbonuspoints, points);
    }
}

}  // namespace
}  // namespace stargen::test
