/*
 * Runs the finishing steps of a character (last changes, personality lines, naming) on typed
 * answers and loaded dice, then checks the character and what was shown. The answers handed to a
 * Rig are used up in order, and rig.screens[n] is the screen that answer n, counted from zero,
 * replied to. An answer added or dropped therefore shifts the ones after it and the screen numbers
 * in the checks. Loaded dice depend in the same way on the order in which the code draws.
 */
#include "stage3/finish/naming.h"

#include <set>

#include "stage3/finish/details.h"
#include "stage3/finish/personality.h"
#include "stage3/finish/title_word.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using namespace stage3;
using testing::ElementsAre;
using testing::StartsWith;

// The views own no text, so the lines passed in must outlive the result.
std::vector<std::string_view> texts(const auto& lines) { return {lines.begin(), lines.end()}; }

// Height and age start at the lowest value allowed, so a refused change is told from an accepted
// one. The personality lines carry marks that naming resolves: "know!s gems" becomes "Tom knows
// gems" or "Does Tom know gems?", "*modest" becomes "is modest", and "$bad memories" becomes "has
// bad memories".
Character finished(racecode race = racecode::Human) {
    Character c = makecharacter(race, classcode::Fighter);
    c.height = c.heightlower = 62;
    c.heightupper = 80;
    c.age = c.baseage = 16;
    c.maxage = 90;
    c.personalitylines = {"know!s gems", "*modest", "$bad memories", "*vain"};
    return c;
}

TEST(LastChanges, ABadNumberLeadsBackToItsQuestion) {
    Character c = finished();
    // 81 is above 80, "x" is no number and 15 is below 16, so each leads back to its yes-or-no
    // question, which needs a fresh "y" or "n". 70 and the upper limit 206 are accepted.
    Rig rig{"y", "81", "y", "70", "y", "x", "y", "206", "y", "15", "n", "n"};
    rig.ask.moveto(1, 23);
    changedetails(c, rig.ask);
    EXPECT_THAT(rig.screens[1].row(21), StartsWith("  Enter new height in inches (62-80): "));
    EXPECT_THAT(rig.screens[2].text(), Not(HasSubstr("inches")));
    EXPECT_THAT(rig.screens[5].row(22), StartsWith("  Enter new weight in pounds(146-206): "));
    EXPECT_THAT(rig.screens[9].row(23), StartsWith("Enter new age: (16-90): "));
    EXPECT_THAT(rig.screens[11].row(23), StartsWith("Change appearance? (Y/N) "));
    EXPECT_TRUE(c.height == 70 && c.weight == 206 && c.weightgiven && c.age == 16 && !rig.ask.goback);
}

TEST(LastChanges, TheWeightQuestionFollowsTheRace) {
    Character centaur = finished(racecode::Centaur);
    Rig rig{"n", "y", "1100", "n", "n"};
    changedetails(centaur, rig.ask);
    EXPECT_EQ(centaur.weight, 1100);

    Character giff = finished(racecode::Giff);
    // One answer fewer than for the centaur, since the weight question is left out.
    Rig other{"n", "n", "n"};
    changedetails(giff, other.ask);
    EXPECT_THAT(other.transcript(), Not(HasSubstr("weight")));
}

TEST(LastChanges, OnlyAWomanHasUnicornStatusByDefault) {
    for (const sexcode sex : {sexcode::Male, sexcode::Female}) {
        Character c = finished(racecode::RogueModron);
        c.askunicorn = true;
        c.sex = sex;
        Rig rig{"", ""};
        changedetails(c, rig.ask);
        // The text also matches "she always", so one check serves both sexes; the empty answer
        // then takes the default.
        EXPECT_THAT(rig.screens[1].prompt, HasSubstr("he always been single? (Y/N)"));
        EXPECT_EQ(c.unicornstatus, sex == sexcode::Female);
    }
}

TEST(Personality, RollsThatDoNotFitOrRepeatAreDrawnAgain) {
    Character c = finished();
    c.hairgrowth = 3;
    Rig rig;
    // A motivation; no line, cruel, a voice; a second voice, balding; balding again, a taste in women.
    rig.dice.loaded = {0, 5, 999, 459, 493, 498, 144, 600, 229};
    choosepersonality(c, rig.ask);
    EXPECT_THAT(texts(c.personalitylines), ElementsAre("adventure!s for obscure reasons", "$a whispery voice",
                                                       "*balding", "like!s good-looking women"));

    c.isnonplayer = true;
    c.sex = sexcode::Female;
    c.racename[c.race] = "Very Long-Winded Mountain Folk";
    rig.dice.loaded = {0, 451, 123, 147, 52, 500};
    // This second call on the same character must replace the four lines of the first, not add to
    // them.
    choosepersonality(c, rig.ask);
    EXPECT_THAT(texts(c.personalitylines),
                ElementsAre("*demanding, or leaves", "*hirsute by Very Long-Winded Mountain Folk",
                            "*private about her feelings", "*dyslexic"));
}

TEST(Naming, NameTitleTraitsAndFamiliar) {
    Character c = finished();
    c.hasfamiliar = true;
    c.familiaranimal = "toad";
    Rig rig{"Tim", "n", "Tom", "y"};
    rig.type({"Bold", "n", "Just", "y"});
    // The fourth line, "*vain", is refused, so a typed one takes its place: "snores." is refused
    // too, and "hums." is kept without its full stop.
    rig.type({"y", "y", "y", "n", "", "?", "snores.", "n", "n", "hums.", "y"});
    rig.type({"", "Rex", "", "?", "y"});
    rig.dice.loaded = {1};
    rig.ask.autoall = true;
    namecharacter(c, rig.ask);

    EXPECT_TRUE(c.charactername == "Tom" && c.charactertitle == " the Just" && c.familiarname == "Rover");
    EXPECT_THAT(texts(c.traitline), ElementsAre("Tom knows gems", "Tom is modest", "Tom has bad memories", "Tom hums"));
    for (const char* question : {"  \"Tom\" okay? (Y/N)", "Does Tom know gems? (Y/N)", "Is Tom modest? (Y/N)",
                                 "Does Tom have bad memories? (Y/N)", "  Tell something else about Tom: He... "}) {
        EXPECT_THAT(rig.transcript(), HasSubstr(question));
    }
}

// Questions that hold a long name, title or trait break before the word that would run past the edge of the screen,
// or after a name that has no blank, and go on four columns in; one that ends at the edge leaves its last blank off.
TEST(Naming, LongQuestionsAreShownWithinTheScreen) {
    const std::string name = "Aldebrand-Oskarsson-of-the-Western-Wilds";
    const std::string trait = "keeps a notebook of every oath sworn to her, and who broke it";
    const std::string word(70, '9');
    Character c = finished();
    c.sex = sexcode::Female;
    c.personalitylines = {"adventure!s to serve her employer", "like!s highly intelligent men", "*modest", "*vain"};
    Rig rig{name, "y", "Warden of the Seven Gates and the Wall", "y", "y", "y", "n", trait, "y", "n", word, "y"};
    namecharacter(c, rig.ask);

    // The name has 40 characters. "Does " and " like highly intelligent men? (Y/N)" add 5 and 35,
    // which makes exactly 80, so the last blank is dropped and the typed "y" lands on the next
    // row. The 70 nines with indent and "?" take 75, and " (Y/N)" would reach 81, so it moves
    // down.
    const std::vector<std::string> asked[] = {
        {"  " + name + " the Warden of the Seven Gates and the", "    Wall? (Y/N) y"},
        {"Does " + name + " adventure to serve her employer?", "    (Y/N) y"},
        {"Does " + name + " like highly intelligent men? (Y/N)", "y"},
        {name + " keeps a notebook of every oath sworn to", "    her, and who broke it? (Y/N) y"},
        {name, "    " + word + "?", "    (Y/N) y"},
    };
    const std::vector<std::string> lines = linesof(rig.transcript());
    for (const std::vector<std::string>& rows : asked) {
        EXPECT_FALSE(std::ranges::search(lines, rows).empty()) << testing::PrintToString(rows);
    }
    EXPECT_TRUE(rig.console.overruns.empty());
}

// Only a "?" typed as such asks for a random name or title.
TEST(Naming, ACharacterOutsideTheCodePageIsKeptAsAQuestionMark) {
    Character c = finished();
    // Without trait questions, the six answers are a name, a title and a familiar's name, each
    // with its "y".
    c.usetraits = false;
    c.hasfamiliar = true;
    c.familiaranimal = "toad";
    Rig rig{"\u20AC", "y", "\u20AC", "y", "\u20AC", "y"};
    namecharacter(c, rig.ask);
    EXPECT_TRUE(c.charactername == "?" && c.charactertitle == " the ?" && c.familiarname == "?");
}

TEST(Naming, AnEmptyNameAsksNoMore) {
    Character c = finished();
    Rig rig{"?", "n", ""};
    namecharacter(c, rig.ask);
    EXPECT_TRUE(c.charactername.empty());
}

TEST(Naming, ASuggestedTitleIsNeverTheLastOneAgain) {
    Character c = finished();
    c.usetraits = false;
    // The first empty answer asks for a suggested title, the second refuses Friendly. The repeated
    // Friendly is dropped unseen, so the next question already offers Courteous.
    Rig rig{"Tom", "y", "", "", "y"};
    // Friendly, and nothing more notable, twice; then Courteous.
    rig.dice.loaded = {0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    namecharacter(c, rig.ask);
    EXPECT_EQ(rig.screens[3].prompt, "Tom the Friendly? (Y/N) ");
    EXPECT_EQ(c.charactertitle.view(), " the Courteous");
}

TEST(Naming, TitlesComeFromWhatIsNotableAboutTheCharacter) {
    Character c = makecharacter(racecode::Campaign1, classcode::Cleric);
    c.racename[c.race] = "Sun Priest";
    c.sex = sexcode::Female;
    c.alignment = aligncode::LawfulEvil;
    c.appearance = 20;
    c.charisma = 3;
    c.hasprof[profcode::Tailoring] = c.weaponspecialized[weaponcode::Katana] = true;
    c.handicap[disadvantagecode::Unlucky] = true;
    Dice dice(1);
    std::set<std::string> titles;
    // One draw gives one title, so many draws from a fixed seed are gathered to see which titles
    // can come up, and which do not.
    for (int draw = 0; draw < 2000; ++draw) titles.insert(choosetitleword(c, dice));
    EXPECT_THAT(titles, testing::IsSupersetOf({"Team Player", "Beautiful", "Hideous", "Un-Holy", "Diabolic",
                                               "Sun Priestess", "Seamstress", "Unlucky", "Swordswoman"}));
    for (const char* unfit : {"Handsome", "Holy", "Brave", "Mighty", "Friendly"}) EXPECT_EQ(titles.count(unfit), 0U);
}

}  // namespace
}  // namespace stargen::test
