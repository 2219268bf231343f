/*
 * Checks how an ability score is split into two halves, how Strength 18 gains a percentile or
 * rises above 18, and how both fit together. The tests enter at three depths: subabilities for the
 * whole phase, exceptionalsplit for the muscle and stamina menu, and extrastrength for rolling or
 * buying the extra strength. Answers come from a Rig in order, and loaded dice are zero-based, so
 * a loaded 4 is a roll of 5. Most expectations are read from the screens, the rest from the fields
 * of the character.
 */
#include "stage2/abilities/sub_abilities.h"

#include "core/rules/sub_abilities.h"
#include "stage2/abilities/exceptional_split.h"
#include "stage2/abilities/extraordinary_strength.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using namespace stage2;

// A score of 3 is split without a question, so a test raises only the one that it is about.
Character feeble(classcode charclass = classcode::Fighter, racecode race = racecode::Human) {
    Character c = makecharacter(race, charclass);
    c.strength = c.dexterity = c.constitution = c.intelligence = c.wisdom = c.charisma = 3;
    return c;
}

// The percentile counts from 1 to 100, with 0 for none; 100 is shown as 18/00. Typed is the
// default method, so a test about points or dice has to pass its own.
Character mighty(int strength, int percentile, dicecode method = dicecode::Typed) {
    Character c = makecharacter(racecode::Human, classcode::Fighter);
    c.exceptionalstrength = true;
    c.strength = strength;
    c.estrstrength = percentile;
    c.dicemethod = method;
    return c;
}

TEST(SubAbilities, TheCeilingsDecideHowFarAScoreSplits) {
    // The halves add up to twice the score and lie at most 2 from it: 12 runs from 10/14 to 14/10.
    // A ceiling cuts both ends alike, so a human 17 starts at 16/18 and has three choices, while
    // an elf may reach 19. The bonus then adds 1 to Aim, which turns 3/5 into 4/5, but not past
    // 25.
    const struct {
        racecode race;
        int dexterity;
        bool abovemaximum, bonus;
        std::string_view firstoption, prompt;
    } cases[] = {
        {racecode::Human, 12, false, false, "1. Aim=10 <--> Balance=14", "Enter your choice (1-5):"},
        {racecode::Human, 17, false, false, "1. Aim=16 <--> Balance=18", "Enter your choice (1-3):"},
        {racecode::Human, 4, false, true, "1. Aim= 4 <--> Balance= 5", "Enter your choice (1-3):"},
        {racecode::Elf, 18, false, false, "1. Aim=17 <--> Balance=19", "Enter your choice (1-3):"},
        {racecode::Human, 18, true, false, "1. Aim=16 <--> Balance=20", "Enter your choice (1-5):"},
        {racecode::Human, 25, true, true, "3. Aim=25 <--> Balance=25", "Enter your choice:"},
        {racecode::Human, 1, true, false, "3. Aim= 1 <--> Balance= 1", "Enter your choice:"},
        {racecode::Human, 18, false, true, "", "Okay? (Y/N)"},
    };
    for (const auto& each : cases) {
        Character c = feeble(classcode::Fighter, each.race);
        c.dexterity = each.dexterity;
        c.aboveracialmax = each.abovemaximum;
        c.raceaimbonus = each.bonus;
        // "3" is acceptable to each menu here, since the even split keeps number 3 even where it
        // is the sole option. Where no menu comes, "3" is no answer to the yes-or-no question and
        // "Y" settles it.
        Rig rig{"3", "Y"};
        subabilities(c, rig.ask);
        // An empty firstoption is found in any row, so the last case is decided by its prompt
        // alone.
        EXPECT_THAT(rig.screens[0].row(3), HasSubstr(each.firstoption));
        EXPECT_THAT(rig.screens[0].prompt, HasSubstr(each.prompt));
    }
}

TEST(SubAbilities, ASpellcasterKeepsBothHalvesOfIntelligenceAt9) {
    Character c = feeble(classcode::Alchemist);
    c.aboveracialmax = false;
    c.intelligence = 10;
    Rig rig{"5", "x", "1", "Y", "Y"};
    subabilities(c, rig.ask);
    // Twice 10 is 20, and with 9 as the floor for a half the first option is 9 and 11.
    EXPECT_EQ(c.reason, 9);
    EXPECT_EQ(c.knowledge, 11);
    EXPECT_EQ(rig.screens[0].row(7), "Alchemists officially need Knowledge>=15.");
    EXPECT_EQ(rig.screens[0].row(9), "You probably want maximum Knowledge (?), for wizardly spellcasting.");
    EXPECT_EQ(c.specialtext, "Leadership");

    // At 9 any uneven split would put a half at 8, so both must stay at 9. The same rig goes on
    // with its remaining answer.
    c.intelligence = 9;
    subabilities(c, rig.ask);
    EXPECT_EQ(c.knowledge, 9);
}

TEST(SubAbilities, ARefusedSplitLeavesNothingBehind) {
    Character c = feeble(classcode::Cleric);
    c.strength = 18;
    Rig rig{"5", "N", "3", "x"};
    subabilities(c, rig.ask);
    // Above 18 each step is worth ten percent, so two steps up from 18 give 18/20 while Stamina
    // drops two whole points to 16.
    EXPECT_EQ(rig.screens[0].row(7), "5. Muscle=18/20    <--> Stamina=16");
    EXPECT_THAT(rig.screens[1].text(), HasSubstr("Muscle:    18/20"));
    // The refused 18/20 must be gone before the menu is drawn again. If the percentile stayed
    // behind, the options would be worked out from 18/20 instead of 18 and the two screens would
    // differ.
    EXPECT_EQ(rig.screens[2].text(), rig.screens[0].text());
    EXPECT_FALSE(c.exceptionalstrength);
    // 255 pounds belongs to a plain 18; a leftover percentile would raise it, as the 314 pounds
    // for 18/60 in the next test show.
    EXPECT_EQ(c.maxpresslb, 255);
    EXPECT_TRUE(rig.ask.goback);
}

TEST(SubAbilities, WithoutTheOptionBothHalvesAreTheScore) {
    Character c = mighty(18, 0);
    c.usesubabilities = false;
    c.dexterity = 15;
    c.raceaimbonus = true;
    // 101 is above the range and is asked for again; 60 is then given to both halves.
    Rig rig{"101", "60"};
    subabilities(c, rig.ask);
    // The racial bonus belongs to the split, so Aim stays at the score of 15 when the option is
    // off.
    EXPECT_EQ(c.aim, 15);
    EXPECT_EQ(c.estrstamina, 60);
    EXPECT_EQ(c.maxpresslb, 314);
    EXPECT_EQ(c.weightallow, 314);
}

TEST(SubAbilities, ExceptionalStrengthSplitsByTens) {
    // Each row lists the muscle values of the five options from top to bottom. From 18/85 two
    // steps up pass 18/95 and reach 19, while from 18/80 they end at 18/00. The flag moves the
    // whole list up one step: 18/100 would run from 18/80 to 20, and with it runs from 18/90 to
    // 21.
    const struct {
        int strength, percentile;
        bool moremuscles;
        std::string_view muscles;
    } cases[] = {
        {16, 0, false, "14 15 16 17 18/10 "},           {17, 0, true, "16 17 18/01 18/11 18/21 "},
        {18, 20, false, "17 18/10 18/20 18/30 18/40 "}, {18, 80, false, "18/60 18/70 18/80 18/90 18/00 "},
        {18, 85, false, "18/65 18/75 18/85 18/95 19 "}, {18, 95, false, "18/75 18/85 18/95 18/00 19 "},
        {18, 100, true, "18/90 18/00 19 20 21 "},
    };
    for (const auto& each : cases) {
        Character c = mighty(each.strength, each.percentile);
        c.classmoremuscles = each.moremuscles;
        Rig rig{"3"};
        exceptionalsplit(c, rig.ask);
        std::string muscles;
        for (int row = 3; row <= 7; ++row) {
            // The muscle value begins in column 11 and ends before the arrow. The blank in front
            // of the arrow is kept and separates the values in the joined string.
            const std::string rest = rig.screens[0].at(11, row);
            muscles += rest.substr(0, rest.find('<'));
        }
        EXPECT_EQ(muscles, each.muscles);
    }

    Character c = mighty(18, 50);
    Rig rig{"1"};
    exceptionalsplit(c, rig.ask);
    // Option 1 moves two steps of ten from muscle to stamina: 50 - 20 = 30 and 50 + 20 = 70.
    EXPECT_EQ(c.estrmuscle, 30);
    EXPECT_EQ(c.estrstamina, 70);
}

TEST(SubAbilities, StrengthIsBoughtWithOtherScores) {
    Character c = mighty(18, 0, dicecode::PointsWithStrength);
    c.strengthplus = 1;
    c.charisma = 14;
    c.wisdom = 3;
    // The first round takes 9 and 1 points, ten in all, for 18/00, and "N" gives them back. The
    // second takes 11 from Charisma, which is enough for 19; the "1" after that finds nothing more
    // to buy, and "6" is DONE.
    Rig rig{"4", "1", "9", "2", "1", "N", "5", "11", "1", "6", "Y"};
    extrastrength(c, rig.ask);
    EXPECT_THAT(rig.screens[1].prompt, HasSubstr("at the expense of")) << "Wisdom has nothing to give";
    EXPECT_EQ(rig.screens[5].row(3), "   Strength:18/00");
    EXPECT_EQ(rig.screens[8].row(3), "   Strength:19");
    EXPECT_EQ(c.strength, 19);
    EXPECT_EQ(c.estrstrength, 0);
    EXPECT_EQ(c.dexterity, 12);
    // 14 - 11 = 3, the lowest a score may be brought to. Dexterity, which paid in the refused
    // round, has its points again.
    EXPECT_EQ(c.charisma, 3);
}

// Drawn at random, the choice leaves the cursor after the question of what to give up, where no further text fits.
TEST(SubAbilities, PointsForStrengthDrawnAtRandomAreAskedForWithinTheScreen) {
    // Ten points reach 18/00 and each point of strengthplus allows one more, worth a whole point
    // of Strength. So 2 allows twelve points and a Strength of 20, where the percentile falls back
    // to 0.
    const struct {
        int strengthplus, most;
        std::vector<std::string> lines;
        int strength, percentile;
    } cases[] = {
        {0, 10, {"How many points (1-10)? "}, 18, 100},
        {1, 11, {"Eleven total points will raise strength to 19...", "How many points (1-11)? "}, 19, 0},
        {2,
         12,
         {"Eleven total points will raise strength to 19...", "Twelve total points will raise strength to 20...",
          "How many points (1-12)? "},
         20,
         0},
    };
    for (const auto& [strengthplus, most, lines, strength, percentile] : cases) {
        SCOPED_TRACE(strengthplus);
        Character c = mighty(18, 0, dicecode::PointsWithStrength);
        c.strengthplus = strengthplus;
        c.dexterity = 18;
        Rig rig{"y"};
        rig.ask.autophase = true;
        // The draws are zero-based: 0 is the first ability, most - 1 is the full number of points
        // and 5 is the sixth entry.
        rig.dice.loaded = {0, most - 1, 5};  // Dexterity gives all it may, then DONE
        extrastrength(c, rig.ask);
        EXPECT_EQ(c.strength, strength);
        EXPECT_EQ(c.estrstrength, percentile);
        EXPECT_EQ(c.dexterity, 18 - most);

        std::vector<std::string> expected{"Build your extraordinary Strength at the expense of... (1-6): "};
        expected.insert(expected.end(), lines.begin(), lines.end());
        // A superset is asked for because the transcript holds other lines as well; the order of
        // the expected ones is not checked.
        EXPECT_THAT(linesof(rig.transcript()), testing::IsSupersetOf(expected));
    }
}

TEST(SubAbilities, ARolledPercentileIsJudgedAtTheKeyboard) {
    Character c = mighty(18, 0, dicecode{1});
    c.strengthplus = 1;
    Rig rig{"what", "B", "n", "a"};
    // Random answers are switched on, yet the typed ones are still used, because this question
    // goes to the keyboard.
    rig.ask.autoall = true;
    // 4 shows as 18/05 and 99, a roll of 100, as 18/00. The closing "a" takes Strength 19 in place
    // of a roll.
    rig.dice.loaded = {4, 99, 49};
    extrastrength(c, rig.ask);
    EXPECT_THAT(rig.screens[1].prompt, HasSubstr("Strength 18/05 okay (Y/N/A)?"));
    EXPECT_THAT(rig.screens[2].prompt, HasSubstr("Strength 18/00 okay"));
    EXPECT_EQ(rig.screens[2].row(5), "Type \"A\" for Strength 19");
    EXPECT_EQ(c.strength, 19);
}

TEST(SubAbilities, RandomSplitsOfAnyScoreStayWithin1To25) {
    for (int seed = 0; seed < 200; ++seed) {
        Rig rig(seed);
        rig.ask.autoall = true;
        rig.player = [](const Picture&) { return "?"; };
        // 200 seeds go through the 25 scores eight times, and seed % 3 mixes the two methods
        // independently of the score.
        Character c = mighty(1 + seed % 25, 0, seed % 3 == 0 ? dicecode::TypedFree : dicecode::PointsWithStrength);
        c.dexterity = c.strength;
        c.exceptionalstrength = rig.dice.onein(2);
        c.aboveracialmax = rig.dice.onein(2);
        c.racemoremuscles = c.classbetterbalance = rig.dice.onein(2);
        subabilities(c, rig.ask);
        for (const auto half : subabilityscore) EXPECT_TRUE(between(c.*half, 1, 25)) << seed;
    }
}

}  // namespace
}  // namespace stargen::test
