/*
 * Runs the undead phases of stage one one at a time, each on a character built for it. undead()
 * makes the starting character, after() types the answers, runs one phase and hands back the
 * changed copy, and the tests then compare points, flags and texts. Where the layout matters,
 * chosen screens are compared with a stored text. The answers are menu numbers, so a change in the
 * order of a menu shifts their meaning.
 */
#include "stage1/undead/kinds.h"
#include "stage1/undead/looks.h"
#include "stage1/undead/powers.h"
#include "stage1/undead/weaknesses.h"
#include "tests/stage1/script.h"

namespace stargen::test {
namespace {

using namespace stage1;

// All six scores are 16. The flags are pointers to members, which lets a test name the kind it
// needs without running the phase that chooses it.
Character undead(std::initializer_list<Flag> flags, int points = 0) {
    Character c = rolled(allscores(16));
    for (const Flag flag : flags) c.*flag = true;
    c.charpoints = points;
    return c;
}

// The phase works on the by-value copy, so the caller's character stays as it was. An answer left
// over fails the test, which pins down how many questions a phase asks.
Character after(void (*phase)(Character&, Dialogue&), Character c, Rig& rig, const Lines& answers) {
    rig.type(answers);
    phase(c, rig.ask);
    EXPECT_TRUE(rig.typed.empty());
    return c;
}

TEST(Undead, TheKindAndItsCombatValuesArePaidFromThePoints) {
    Rig rig;
    const Lines kindandlevel{"9", "12", "10", "26", "30"};
    const Lines weaknesses{"14", "16", "y"};
    const Lines combat{"5", "5", "1", "n", "1", "1", "11", "y"};
    // Answers 0 to 4 are the kind and level, 5 to 7 the second list and 8 to 15 the combat values.
    // The stored text therefore holds two screens of the first part, one of the second and four of
    // the third.
    const Character c = after(undeadtype, rolled({9, 4, 12, 9, 9, 12}), rig, kindandlevel + weaknesses + combat);
    EXPECT_TRUE(c.iszombie && c.iscorporeal && c.vulnerabletosunlight);
    EXPECT_EQ(c.classname[classcode::Undead], "Zombie");
    EXPECT_EQ(scorelist(c), (std::vector{9, 3, 12, 9, 9, 10}));
    // The sum comes to 45.
    EXPECT_EQ(c.charpoints, 50 + 30 + 10 - 15 - 10 - 20);
    EXPECT_EQ((std::vector<int>{c.fighterlevel, c.undeadhitdie, c.undeadac}), (std::vector{10, 12, 0}));
    expectfile("stage1/expected/undead_type.txt", screensat(rig, {0, 3, 5, 8, 9, 10, 11}));
}

TEST(Undead, ArmorLeavesTenPointsForPowers) {
    Rig rig;
    const Character c = after(undeadtype, rolled(allscores(16), racecode::HalfOrc), rig,
                              {"4", "13", "2", "1", "16", "y", "1", "1", "9", "8", "y"});
    EXPECT_TRUE(c.isincorporeal && !c.islich);
    EXPECT_EQ(c.undeadac, 3);
    EXPECT_EQ(c.charpoints, 11);
}

TEST(Undead, WeaknessesStopAtTwentyPoints) {
    Rig rig;
    const Character c = after(undeadhandicaps, undead({&Character::ismummy}), rig,
                              {"2", "10", "n", "1", "1", "3", "4", "2", "6", "15", "y"});
    // The character starts with 0 points, so all 20 were gained in this phase.
    EXPECT_EQ(c.charpoints, 20);
    EXPECT_FALSE(c.udanchor || c.uddamagefire);
    EXPECT_EQ(rig.screens.back().row(4), "Undead Ward");
}

TEST(Undead, TheFirstPowerIsASignatureOfTheKind) {
    Rig rig;
    // This round ends in "n", and nothing from it may remain when the next round is accepted.
    const Lines rejected{"57", "1", "9", "57", "n"};
    const Lines bought{"46", "8", "4", "4", "35", "35", "19", "6", "51", "7", "1", "1", "56", "57", "y"};
    // Five more answers follow the "y", so the phase goes on asking after the purchases are
    // accepted. Of the 107 points 105 are spent.
    const Character c = after(undeadpowers, undead({&Character::isvampire, &Character::iscorporeal}, 107), rig,
                              rejected + bought + Lines{"8", "8", "1", "2", "3"});
    EXPECT_FALSE(c.udcharmgaze || c.udtalons);
    EXPECT_TRUE(c.necromancyschool && c.abjurationschool && c.alterationschool && c.conjurationschool);
    EXPECT_EQ(c.charisma, 17);
    EXPECT_EQ(c.charpoints, 2);
    EXPECT_EQ(c.classname[classcode::Undead], "Wizard-Undead");
    expectfile("stage1/expected/undead_powers.txt", screensat(rig, {0, 18, 19, 21}));
}

TEST(Undead, ALongSummaryOfPowersTakesASecondColumn) {
    Lines bought;
    // These are 24 picks and the 57 that ends them. Rows 1 to 23 would hold only 23 lines above
    // the prompt on row 24, so the list has to go on at column 43.
    for (const int row :
         {1, 2, 3, 4, 6, 7, 9, 11, 12, 15, 16, 23, 24, 25, 28, 31, 35, 37, 42, 43, 44, 45, 49, 50, 57}) {
        bought.push_back(concat(row));
    }
    Rig rig;
    after(undeadpowers, undead({&Character::iscorporeal}, 200), rig, bought + Lines{"y"});
    const Picture& summary = rig.screens.back();
    EXPECT_THAT(summary.row(1), testing::StartsWith("Aging Touch (1d4 x 5 years) "));
    EXPECT_EQ(summary.at(43, 2), "Strength Bonus +1");
    EXPECT_EQ(summary.row(24), "Is this okay? (Y/N) ");
}

TEST(Undead, AKindThatCanBuyNoSignaturePowerMayLeave) {
    for (const Character& start : {undead({&Character::islich, &Character::iscorporeal}, 14),
                                   undead({&Character::iswraith, &Character::isincorporeal}, 10)}) {
        Rig rig;
        // The "2" is tried before leaving with 57, and the unchanged points show that it bought
        // nothing.
        EXPECT_EQ(after(undeadpowers, start, rig, {"2", "57", "y"}).charpoints, start.charpoints);
    }
}

TEST(Undead, FlightIsSharedBetweenSpeedAndManeuverability) {
    const std::tuple<int, Lines, int> cases[] = {{2, {}, 0}, {3, {"3", "2"}, 2}, {7, {"1", "5", "2"}, 2}, {9, {}, 4}};
    for (const auto& [slots, answers, expected] : cases) {
        Rig rig;
        // The character has 5 points for each pick, 35 for seven of them, so the last pick uses
        // them up and the "y" follows without a 57. The parentheses matter: Lines(slots, "29") is
        // a list of that many copies.
        const Character c = after(undeadpowers, undead({&Character::isincorporeal}, 5 * slots), rig,
                                  Lines(slots, "29") + Lines{"y"} + answers);
        EXPECT_EQ(c.udflightclass, expected);
        EXPECT_EQ(c.udhitbyweapon, 1);
    }
}

TEST(Undead, TheLooksDependOnTheKind) {
    const std::tuple<Flag, Lines, std::string> cases[] = {
        {&Character::isghoul, {"1"}, "gaunt gray skin"},
        {&Character::iswight, {"1"}, "no other outward signs"},
        {&Character::isvampire, {"1", "6", "8", "7"}, "supernatural good looks"},
        {&Character::isincorporeal, {"2", "2", "4"}, "wolf-like fur and features"},
        {&Character::isincorporeal, {"6", "8"}, "white glow"},
        {&Character::iszombie, {"3", "9", "8"}, "scraps of flesh and skin on the skeleton"},
        {&Character::isskeleton, {"6", "9"}, "all soft tissue gone, dirty bones"},
    };
    for (const auto& [kind, answers, looks] : cases) {
        Rig rig;
        // The number of answers is part of the check: a ghoul must use one and a vampire four, or
        // after() reports the rest.
        const Character c = after(undeadlooks, undead({kind}), rig, answers);
        EXPECT_EQ(c.undeadlookstext.view(), looks);
        // The flag is expected for the skeleton and for no other kind in the table.
        EXPECT_EQ(c.undeadlooksflag, c.isskeleton);
    }
}

}  // namespace
}  // namespace stargen::test
