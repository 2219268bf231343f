/*
 * Checks the sale of new hit point rolls, two points each, and how a better die passes into the
 * totals of later levels. rolled() first builds a level table with known dice; a test then loads
 * the die for the reroll, calls rerollhitpoints and compares screens, points and hitpoints. Loaded
 * faces are zero-based. The class tables hold running totals, so a gain at one level has to reach
 * that level and those above it.
 */
#include "stage3/hit_points.h"

#include "core/rules/hit_points.h"
#include "core/rules/level_table.h"
#include "core/rules/levels.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using enum classcode;
using stage3::rerollhitpoints;

// Every die after the first shows `face`.
Character rolled(Character c, int points, int face = 1) {
    LoadedDice dice(0);
    // The loaded dice must be in place before leveltable draws them, and computelevels needs the
    // table that this makes.
    dice.loaded.assign(50, face - 1);
    leveltable(c, dice);
    computelevels(c, c.level);
    c.charpoints = points;
    return c;
}

TEST(Rerolls, OnlyABetterRollCountsAndTheBestIsNotSold) {
    Character c = rolled(makecharacter(racecode::Human, Fighter), 5, 3);
    // "1" is refused because its die already shows 10, "10" because no die is rolled there, and
    // "x" is no number. The first reroll of level 2 gives 2, below the 3 held, and the second
    // gives 7.
    Rig rig{"1", "10", "x", "2", "?", "y", "2", ""};
    rig.dice.loaded = {1, 6};
    rerollhitpoints(c, rig.ask);
    EXPECT_EQ(rig.screens[0].row(5), "   1      10");
    EXPECT_EQ(rig.screens[3].text(), rig.screens[0].text());
    EXPECT_THAT(rig.screens[4].text(), HasSubstr("  Sorry."));
    EXPECT_THAT(rig.screens[7].text(), HasSubstr("hit points by 4\n    for fighter levels 2 to 30."));
    // Both rerolls are paid for, the useless one too: 5 - 2 - 2 = 1. That is too little for
    // another, so no leaving answer is needed.
    EXPECT_EQ(c.charpoints, 1);
    EXPECT_EQ(c.hitpoints[1], 10);
    EXPECT_EQ(c.hitpoints[2], 17);
    // Level 2 stands at 10 + 7 = 17. Levels 3 to 9 add a die of 3 each and the 21 levels after
    // them a fixed 3, which makes 101.
    EXPECT_EQ(c.hitpoints[30], 17 + 7 * 3 + 21 * 3);
    EXPECT_EQ(c.fighterlevel, 1);
    EXPECT_FALSE(rig.ask.goback);
}

// Each answer that is neither yes nor no takes a row; on the last row it would scroll the screen, so the question is
// asked again at the top of a clear one.
TEST(Rerolls, TheQuestionAskedAgainStaysOnTheScreen) {
    Character c = rolled(makecharacter(racecode::Human, Fighter), 5, 3);
    c.charpoints = 10;
    Rig rig{"2"};
    // Thirty wrong answers are more than the rows of the screen can take, so the question has to
    // move to a cleared one at least once.
    rig.type(std::vector<std::string>(30, "x"));
    rig.type({"n"});
    rig.dice.loaded = {1};
    rerollhitpoints(c, rig.ask);
    EXPECT_TRUE(rig.typed.empty());
    EXPECT_TRUE(rig.console.overruns.empty());
    EXPECT_THAT(rig.screens.back().row(1), testing::StartsWith("You have 8 character points left."));
}

TEST(Rerolls, TheHitPointBonusRidesOnTheNewRollToo) {
    // Old and new roll both carry the bonus, so it cancels out of the gain: a 3 shown as 4 and a 4
    // counted as 5 differ by 1. A die of 9 shows 10 but can still improve, because the best with
    // the bonus is 11.
    const struct {
        bool bonus;
        int level, die, roll;   // the die as rolled, before the bonus
        std::string_view told;  // nothing when the die is not sold
        int gain;
    } cases[] = {
        {false, 2, 3, 7, "your hit points by 4", 4},
        {false, 2, 3, 3, "  Sorry.", 0},
        {false, 2, 3, 2, "  Sorry.", 0},
        {false, 1, 10, 10, "", 0},
        {true, 2, 3, 4, "your hit points by 1", 1},
        {true, 2, 3, 10, "your hit points by 7", 7},
        {true, 2, 3, 3, "  Sorry.", 0},
        {true, 2, 3, 2, "  Sorry.", 0},
        {true, 1, 10, 10, "", 0},
        {true, 2, 9, 10, "your hit points by 1", 1},
    };
    for (const auto& row : cases) {
        Character c = makecharacter(racecode::Human, Fighter);
        c.classhpbonus = row.bonus;
        c = rolled(c, 4, 3);
        if (row.level > 1) {
            // rolled() left a 3 on each die after the first. As fighterhp is a running total,
            // changing the die of one level means adding the difference to that level and to the
            // ones above.
            for (int later = row.level; later <= maxlevel; ++later) c.fighterhp[later] += row.die - 3;
            // The combined totals were worked out from the old table and must follow the change
            // before the copy is taken.
            rebuildhitpoints(c);
        }
        const Character before = c;
        const int shown = row.die + int{row.bonus};
        // When the die is not sold, the number and the "y" are both refused at the table and "0"
        // leaves it.
        Rig rig{std::to_string(row.level), "y", "0"};
        rig.dice.loaded = {row.roll - 1};
        rerollhitpoints(c, rig.ask);

        const std::string at = concat(row.bonus ? "d10+1" : "d10", " level ", row.level, " roll ", row.roll);
        EXPECT_EQ(rig.screens[0].row(4 + row.level), concat("   ", row.level, "      ", padded(shown))) << at;
        EXPECT_EQ(rig.screens.back().row(4 + row.level), concat("   ", row.level, "      ", padded(shown + row.gain)))
            << at;
        if (row.told.empty()) {
            EXPECT_THAT(rig.transcript(), Not(HasSubstr("Your reroll"))) << at;
        } else {
            EXPECT_THAT(rig.transcript(), HasSubstr(concat("Your reroll was a \"", row.roll + int{row.bonus}, '"')))
                << at;
            EXPECT_THAT(rig.transcript(), HasSubstr(row.told)) << at;
        }
        EXPECT_EQ(c.charpoints, row.told.empty() ? 4 : 2) << at;
        for (const int level : {row.level - 1, row.level, maxlevel}) {
            // The level below must stay as it was, while the rerolled level and the highest one
            // both rise by the gain.
            EXPECT_EQ(c.fighterhp[level], before.fighterhp[level] + (level < row.level ? 0 : row.gain)) << at;
        }
        EXPECT_EQ(c.hitpoints[c.levelchoices], before.hitpoints[c.levelchoices] + row.gain) << at;
    }
}

TEST(Rerolls, ACombinationSharesTheGain) {
    Character c = rolled(makecharacter(racecode::Firbolg, FighterRunecaster, {Fighter, Runecaster}), 2);
    ASSERT_EQ(c.levelclass[3], "2/2");
    const int before = c.hitpoints[3];
    Rig rig{"0", "2", ""};
    // The wizard die goes from 1 to 3. That gain of 2 is shared between two classes, so the total
    // rises by 1.
    rig.dice.loaded = {2};
    rerollhitpoints(c, rig.ask);
    EXPECT_THAT(rig.screens[1].row(1), HasSubstr("Re-rolling Wizard"));
    EXPECT_THAT(rig.screens[2].text(), HasSubstr("your hit points\n"));
    EXPECT_EQ(c.hitpoints[3], before + 1);
}

TEST(Rerolls, EveryWizardGainsButOnlyTheScreensOwnSingleClassesAreToldSo) {
    const std::pair<classcode, bool> cases[] = {
        {Magician, true}, {WildMage, true}, {Runecaster, false}, {Chronomancer, false}};
    for (const auto& [charclass, told] : cases) {
        Character c = rolled(makecharacter(racecode::Human, charclass), 2);
        const int before = c.hitpoints[c.levelchoices];
        Rig rig{"2", ""};
        // A roll of 4 replaces a 1, so the total rises by 3 for each class; what differs is
        // whether the message names the amount.
        rig.dice.loaded = {3};
        rerollhitpoints(c, rig.ask);
        EXPECT_THAT(rig.screens[0].row(1), HasSubstr("Re-rolling Wizard"));
        EXPECT_EQ(contains(rig.transcript(), "your hit points by 3"), told) << number(charclass);
        EXPECT_EQ(c.hitpoints[c.levelchoices], before + 3) << number(charclass);
    }
}

TEST(Rerolls, ALaterPhaseRollsOnlyTheLevelsPastTheEarlierOne) {
    Character c = rolled(makedualclass({{SolamnicKnight, 3}, {Thief, 30}}), 2);
    // "0" leaves the knight's table. The thief's starts at 4, since his first three levels do not
    // pass the knight's 3, so "3" is refused.
    Rig rig{"0", "3", "4", ""};
    rig.dice.loaded = {5};
    rerollhitpoints(c, rig.ask);
    EXPECT_THAT(rig.screens[0].row(1), HasSubstr("Re-rolling Fighter"));
    EXPECT_THAT(rig.screens[1].prompt, HasSubstr("(4-10, "));
    // Three knight levels give 10 + 1 + 1 = 12, and the total waits there until the thief reaches
    // level 4 at entry 7. His new die of 6 then makes 18.
    EXPECT_EQ(c.hitpoints[6], 12);
    EXPECT_EQ(c.hitpoints[7], 18);
}

TEST(Rerolls, TheDieIsTheOneFirstRolled) {
    Character priest = makecharacter(racecode::Human, Cleric);
    priest.priesthd10 = true;
    Character undead = makecharacter(racecode::Human, Undead);
    undead.undeadhitdie = 4;
    // The two flags replace the usual die of the class, and the heading of the table must name the
    // replacement.
    for (const auto& [start, die] : {std::pair{priest, "(d10)"}, {undead, "(d4)"}}) {
        Character c = rolled(start, 2);
        Rig rig{"0"};
        rerollhitpoints(c, rig.ask);
        EXPECT_THAT(rig.screens[0].row(3), HasSubstr(die));
    }
}

TEST(Rerolls, ARandomAnswerLeavesWhenNoDieCanImprove) {
    Character c = makecharacter(racecode::Human, Magician);
    c.classhpbonus = true;
    // Face 4 is the top of a magician's die, so with the bonus counted no level is left to sell.
    // The random answer must then leave without spending any points.
    c = rolled(c, 20, 4);
    Rig rig{"???"};
    rerollhitpoints(c, rig.ask);
    EXPECT_EQ(c.charpoints, 20);
}

TEST(Rerolls, ANonAdventurerAcceptsOrTypesHitPoints) {
    Character c = makecharacter(racecode::Human, NonAdventurer);
    c.npcgrade = gradecode::Master;
    c.toplevel = 1;
    Rig rig{"N", "x", "n", "7"};
    // Two dice and 6 are added: 1 + 1 + 6 = 8, then 6 + 6 + 6 = 18. The first "N" rolls again, "x"
    // repeats the question, and the second "n" lets the player type the number.
    rig.dice.loaded = {0, 0, 5, 5};
    rerollhitpoints(c, rig.ask);
    EXPECT_THAT(rig.screens[0].prompt, HasSubstr("Is 8 okay"));
    EXPECT_THAT(rig.screens[2].prompt, HasSubstr("Is 18 okay"));
    EXPECT_EQ(c.hitpoints[1], 7);
    EXPECT_FALSE(rig.ask.goback);
}

}  // namespace
}  // namespace stargen::test
