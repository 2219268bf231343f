/*
 * Checks the parts of stage two that settle languages, height, age and wild talent, each called
 * directly on a made-up character. Loaded dice supply the draws in the order the code asks for
 * them, so an added or moved draw changes the expected numbers. Languages go through a dialogue
 * and need a rig with answers, while the other three take only dice.
 */
#include "stage2/body/age.h"
#include "stage2/body/height.h"
#include "stage2/body/languages.h"
#include "stage2/body/wild_talent.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using namespace stage2;
using enum classcode;
using enum racecode;

// Works on a copy, so a test can change its character and ask again without the languages of the
// first call. The list counts from 1 to langnum, and each entry ends in a semicolon.
std::string spoken(Character c, Rig& rig) {
    languages(c, rig.ask);
    std::string list;
    for (int k = 1; k <= c.langnum; ++k) list += concat(c.profspecific[k], ';');
    return list;
}

TEST(Languages, FollowKnowledgeRaceAndOrigin) {
    Rig rig;
    Character c = makecharacter(Gnome, Druid);
    c.rockgnome = c.secretlanguage = true;
    c.racename[Gnome] = "Rock Gnome";
    EXPECT_EQ(spoken(c, rig), "Common;Druidic;Gnome;Dwarf;Goblin;Halfling;Burrowing Mammal;Kobold;");
    // Both fields change before the second call, and together they replace Common with the dialect
    // and drop everything but Druidic.
    c.knowledge = 11;
    c.domain = domaincode::Borcan;
    EXPECT_EQ(spoken(c, rig), "Balok dialect;Druidic;");
    EXPECT_EQ(spoken(makecharacter(Human, Fighter), rig), "Common;");
}

TEST(Languages, AHairfootNamesFourAndMayThinkAgain) {
    Character c = makecharacter(Halfling, Thief);
    c.hairfoothalfling = true;
    // The "n" throws away a to d and starts the four names again. The "?" asks for a drawn
    // language, which the loaded 2 makes Latin, and "what" is neither yes nor no, so the question
    // is put once more.
    Rig rig{"a", "b", "c", "d", "n", "e", "f", "?", "h", "what", "y"};
    rig.dice.loaded = {2};
    EXPECT_EQ(spoken(c, rig), "Common;Halfling;e;f;Latin;h;");
    EXPECT_EQ(rig.screens[0].prompt, "Name your Third language: ");
    EXPECT_THAT(rig.screens[0].text(), HasSubstr("With knowledge=12 he is entitled to 4 additional free language."));
}

TEST(Languages, ACharacterOutsideTheCodePageNamesALanguageRatherThanDrawingOne) {
    Character c = makecharacter(Halfling, Thief);
    c.hairfoothalfling = true;
    // The euro sign is stored as "?", yet it must not count as a request to draw. The test for "?"
    // therefore has to see the answer before it is converted.
    Rig rig{"\u20AC", "b", "c", "d", "y"};
    EXPECT_EQ(spoken(c, rig), "Common;Halfling;?;b;c;d;");
}

// Gives the lower bound, the height and the upper bound, in that order, for a copy of the
// character.
std::array<int, 3> heights(Character c, std::deque<int> draws) {
    LoadedDice dice(1);
    dice.loaded = std::move(draws);
    rollheight(c, dice);
    return {c.heightlower, c.height, c.heightupper};
}

TEST(Height, RollsAndBounds) {
    Character c = makecharacter(Human, Fighter);
    c.domain = domaincode::HarAkir;
    // The draws are used in pairs: 0 and 3 give the refused 69, then 0 and 4 give 70.
    EXPECT_EQ(heights(c, {0, 3, 0, 4}), (std::array{63, 70, 73}));  // a man of 69 inches is rolled again

    // A new character drops the domain set above, so it has no part in the later cases.
    c = makecharacter(Halfling, Thief);
    c.tallfellowhalfling = true;
    EXPECT_EQ(heights(c, {1, 0}), (std::array{44, 47, 51}));

    c = makecharacter(Alaghi, Fighter);
    c.sex = sexcode::Female;
    EXPECT_EQ(heights(c, {7, 2}), (std::array{60, 66, 84}));

    c = makecharacter(Campaign2, Fighter);
    c.customracestats[Campaign2] = {60, 72, 50, 54, 12, 10};
    EXPECT_EQ(heights(c, {9, 0}), (std::array{56, 57, 76}));
}

TEST(Age, FollowsTheRowOfTheLevelTable) {
    Character c = makecharacter(Human, Magician);
    c.levelchoices = 20;
    c.wizardlevel = 7;
    LoadedDice dice(1);
    dice.loaded = {4, 3, 0, 0, 0, 5, 3};  // familiar and its hit points, three for the looks, two for the lifespan
    rollage(c, dice);
    EXPECT_EQ(c.familiaranimal, "dog");
    EXPECT_TRUE(c.familiarbites);
    EXPECT_EQ(c.familiarhp, 12);
    EXPECT_EQ(c.maxage, 100);
    EXPECT_EQ(c.age, 19);

    c = makecharacter(Kender, Thief);
    c.levelchoices = 1;
    rollage(c, dice);
    EXPECT_EQ(c.age, 0);
}

TEST(WildTalent, OddsAreHalvedExceptForSomeHumans) {
    // Only the first tuple spells out its type, and the braced ones after it take the same one.
    // Half of 7 is 3.5, and the expected 4 shows that it is rounded up.
    for (const auto& [race, charclass, odds] :
         {std::tuple{Human, Fighter, 7}, {Human, Magician, 4}, {Elf, Fighter, 4}}) {
        Character c = makecharacter(race, charclass);
        c.wisdom = 18;
        c.constitution = 17;
        c.fighterlevel = 6;
        LoadedDice dice(1);
        // A draw of 6 succeeds against odds of 7 and fails against 4, so one number tests both
        // results.
        dice.loaded = {6};
        wildtalentroll(c, dice);
        EXPECT_EQ(c.wildodds, odds);
        EXPECT_EQ(c.haswildtalent, odds == 7);
    }
}

TEST(WildTalent, APsionicCampaignNeedsNoRoll) {
    Character c = makecharacter(Human, Fighter);
    c.allpsionic = true;
    LoadedDice dice(1);
    wildtalentroll(c, dice);
    EXPECT_TRUE(c.haswildtalent);
    // The roll stays 0 because the talent is granted without one.
    EXPECT_EQ(c.wildroll, 0);
}

}  // namespace
}  // namespace stargen::test
