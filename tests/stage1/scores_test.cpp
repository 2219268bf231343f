/*
 * Checks how ability scores come about: by each dice method, by answers, at random and after the
 * class is chosen. The generate function sets the method, queues the answers, runs rollabilities
 * and returns the six scores in the order Strength, Dexterity, Constitution, Intelligence, Wisdom,
 * Charisma. Where exact results matter, the dice are loaded beforehand and come up in that order;
 * elsewhere the tests check only rules that hold for any roll, such as a row's width or a class's
 * minimums.
 */
#include "stage1/classes/class_menu.h"
#include "stage1/scores/score_phase.h"
#include "tests/stage1/script.h"

namespace stargen::test {
namespace {

using namespace stage1;
using enum dicecode;

// Loaded dice count from 0, so a face of 6 is stored as 5.
void loadsixes(Rig& rig, const std::vector<int>& faces) {
    for (const int face : faces) rig.dice.loaded.push_back(face - 1);
}

// Each face three times over, for a roll of 3d6.
std::vector<int> triples(const std::vector<int>& faces) {
    std::vector<int> dice;
    for (const int face : faces) dice.insert(dice.end(), 3, face);
    return dice;
}

std::vector<int> generate(Rig& rig, dicecode method, const Lines& answers) {
    Character c;
    c.dicemethod = method;
    rig.type(answers);
    rollabilities(c, rig.ask);
    EXPECT_TRUE(rig.typed.empty());
    return scorelist(c);
}

TEST(Scores, TheMenuTakesItsRowsAndTwoHiddenMethods) {
    // The list ends at 14, so 15 is refused although the unlisted 18 and 100 are taken.
    for (const int method : {1, 14, 18, 100}) {
        Rig rig{"15", "300", "0", "-1", std::to_string(method)};
        Character c;
        choosedicemethod(c, rig.ask);
        EXPECT_EQ(number(c.dicemethod), method);
    }
}

TEST(Scores, EachMethodMakesItsScoresFromTheDiceAndAnswers) {
    struct Case {
        dicecode method;
        std::vector<int> dice;
        Lines answers;
        std::vector<int> scores;
    };
    // The rolls are handed out in turn, each answer naming the ability that gets the next one.
    // BestOfTwelve sorts its best six first, which is why the scores fall from 18 to 9;
    // BestOfFourDice drops the lowest die, so 5, 2, 5, 4 makes 14.
    const Lines inorder{"y", "1", "2", "3", "4", "5", "6", "y"};
    // AddedToEight starts each ability at 8. The 6 makes Strength 14; the 5 is refused there, as
    // 19 would pass 18, and goes to Dexterity; the 4 then brings Strength to 18. Points starts
    // each at 3: 16 points are refused for Strength and 15 make it 18. Dexterity takes 14, and the
    // last point it can hold is added without asking how many. After Constitution's 15 only 12 are
    // left, so 13 is refused for Wisdom. In HigherOfTwo the first twelve rolls, none above 9, are
    // replaced without a question.
    const Case cases[] = {
        {InOrder, triples({3, 3, 3, 3, 3, 3, 6, 5, 4, 3, 2, 1}), {"", "y"}, {18, 15, 12, 9, 6, 3}},
        {HigherOfTwo,
         triples({1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3, 1, 6, 5, 2, 3, 3, 4, 1, 2, 1, 1, 1}),
         {"y"},
         {18, 15, 9, 12, 6, 3}},
        {Arranged,
         triples({6, 6, 6, 6, 6, 6, 1, 2, 3, 4, 5, 6}),
         {"n", "y", "7", "y", "6", "6", "x", "5", "4", "3", "2", "1", "y"},
         {18, 15, 12, 9, 6, 3}},
        {BestOfTwelve, triples({1, 4, 1, 6, 2, 3, 1, 5, 2, 3, 4, 1}), inorder, {18, 15, 12, 12, 9, 9}},
        {BestOfFourDice,
         {1, 6, 6, 6, 5, 2, 5, 4, 3, 3, 3, 3, 1, 1, 1, 2, 4, 4, 1, 2, 6, 1, 1, 1},
         inorder,
         {18, 14, 9, 4, 10, 8}},
        {AddedToEight,
         {3, 3, 3, 3, 3, 3, 3, 6, 5, 4, 3, 2, 1, 1},
         {"y", "1", "1", "2", "1", "3", "4", "5", "5", "y"},
         {18, 13, 11, 10, 10, 8}},
        {Points, {}, {"1", "16", "15", "1", "2", "14", "2", "3", "15", "5", "13", "12", "y"}, {18, 18, 18, 3, 15, 3}},
        {AssignedDice,
         {1, 1, 1, 6, 6, 5, 2, 2, 2, 3, 3, 3, 4, 4, 4, 1, 5, 5, 5, 1, 1, 1, 2, 3},
         {"1", "4", "0", "3", "1", "5", "2", "6", "1", "y"},
         {17, 6, 9, 12, 15, 6}},
        {RolledPoints,
         {1, 1, 5, 6},
         {"n", "y", "1", "12", "2", "12", "3", "12", "4", "12", "4", "5", "12", "y"},
         {15, 15, 15, 15, 15, 3}},
        {Typed, {}, {"19", "9", "9", "12", "9", "9", "10", "3", "y"}, {9, 9, 12, 9, 10, 3}},
        {TypedFinal, {}, {"21", "20", "3", "3", "3", "3", "3", "y"}, {20, 3, 3, 3, 3, 3}},
        {TypedFree, {}, {"26", "2", "25", "3", "3", "3", "3", "3", "y"}, {25, 3, 3, 3, 3, 3}},
        {AllEighteen, {}, {"", "n", "y"}, {18, 18, 18, 18, 18, 18}},
        {AllEleven, {}, {"y"}, {11, 11, 11, 11, 11, 11}},
        {RaceAndClassFirst, {}, {}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(number(each.method));
        Rig rig;
        loadsixes(rig, each.dice);
        EXPECT_EQ(generate(rig, each.method, each.answers), each.scores);
    }
}

TEST(Scores, RejectedScoresKeepTheirRollsAndOneQuestionMarkPlacesTheRest) {
    Rig rig;
    loadsixes(rig, triples({1, 4, 4, 4, 5, 6}));
    // The n rejects the placing but not the rolls. The second time the first roll, a 3, goes to
    // ability 6, and the question mark places the other five in an order that the test leaves
    // open.
    const auto scores = generate(rig, Arranged, {"y", "1", "2", "3", "4", "5", "6", "n", "y", "6", "?", "y"});
    EXPECT_EQ(scores[5], 3);
    EXPECT_THAT(scores, testing::UnorderedElementsAre(3, 12, 12, 12, 15, 18));
    expectfile("stage1/expected/scores.txt", screensat(rig, {0, 3, 7}));
}

// In the random modes the question of how many points follows the chosen ability on its row, if there is room.
TEST(Scores, PointsDrawnAtRandomAreAskedForWithinTheScreen) {
    Rig rig;
    generate(rig, Points, {"??", "y"});
    int asked = 0;
    for (const std::string& line : linesof(rig.transcript())) {
        EXPECT_LE(line.size(), Console::width) << line;
        if (!contains(line, "How many points?")) continue;
        // The whole line has to match, so the bounds and one blank must end it.
        EXPECT_THAT(line, testing::MatchesRegex(".*How many points\\? \\(1-[0-9]+\\) ")) << line;
        ++asked;
    }
    // Without this the test would pass if the question never appeared.
    EXPECT_GT(asked, 0);
}

// Each wrong number typed takes a row; on the last row the question is asked again at the top of a clear screen.
TEST(Scores, HowManyPointsAskedAgainStaysOnTheScreen) {
    Rig rig;
    Lines answers{"1"};
    // Thirty refused answers are enough to run past the last row.
    answers.insert(answers.end(), 30, "0");
    answers.insert(answers.end(), {"??", "y"});
    generate(rig, Points, answers);
    EXPECT_TRUE(rig.console.overruns.empty());
    const auto cleared = std::ranges::find_if(
        rig.screens, [](const Picture& shown) { return shown.row(1).starts_with("How many points? (1-"); });
    ASSERT_NE(cleared, rig.screens.end());
    // An empty second row shows that the screen was cleared and not just written over at the top.
    EXPECT_EQ(cleared->row(2), "");
}

// Drawn at random, the dice follow one another on a row; an ability that has no room left on it starts the next.
TEST(Scores, DiceAssignedAtRandomAreListedWithinTheScreen) {
    Rig rig;
    // Three single dice for Constitution, a refused Constitution, then three for Intelligence.
    rig.dice.loaded = {2, 0, 2, 0, 2, 0, 2, 3, 0, 3, 0, 3, 0};
    EXPECT_EQ(generate(rig, AssignedDice, {"??", "y"}).size(), 6U);
    const std::vector<std::string> lines = linesof(rig.transcript());
    const auto first =
        std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("Constitution"); });
    ASSERT_NE(first, lines.end());
    // The row is 77 characters long, which leaves no room for another ability. What follows the
    // loaded dice is not fixed, so the next row is checked only at its start.
    EXPECT_EQ(*first, "Constitution --> ..Constitution --> ..Constitution --> ...Intelligence --> ..");
    EXPECT_THAT(*std::next(first), testing::StartsWith("Intelligence --> ..Intelligence --> ."));
    EXPECT_TRUE(rig.console.overruns.empty());
}

// A minimum of 0 means that the class asks nothing of that ability. The dice are not loaded here,
// so several seeds are tried for each class.
TEST(Scores, RolledAfterTheClassTheyMeetItsNeeds) {
    const std::pair<std::string, Scores> cases[] = {{"@Paladin", {12, 0, 9, 0, 13, 17}},
                                                    {"@Ranger", {13, 13, 14, 0, 14, 0}},
                                                    {"@Psionicist", {0, 0, 11, 12, 15, 0}},
                                                    {"@Mentalist", {0, 0, 0, 15, 16, 0}},
                                                    {"@Monk", {0, 0, 13, 14, 15, 0}}};
    for (const auto& [charclass, minimums] : cases) {
        for (std::uint64_t seed = 0; seed < 5; ++seed) {
            Character c = rolled(lowestscores);
            c.dicemethod = RaceAndClassFirst;
            c.usespellsmagic = true;
            Rig rig(seed);
            script(rig, {charclass, "n", "y"});
            chooseclass(c, rig.ask);
            EXPECT_EQ(rig.screens[0].row(3).substr(0, 17), "You will get your");
            EXPECT_TRUE(meets(c, minimums)) << charclass;
        }
    }
}

TEST(Scores, APenaltyBeyondTheDiceDoesNotRollForEver) {
    Character c = rolled(lowestscores, racecode::Campaign1);
    c.dicemethod = RaceAndClassFirst;
    // The Psionicist needs Wisdom 15, but 18 less 9 is only 9, so no roll of 3d6 can succeed. The
    // score has to be set to the minimum instead of being rolled again.
    c.customracemods[c.race][abilitycode::Wisdom] = -9;
    Rig rig;
    script(rig, {"@Psionicist", "y"});
    chooseclass(c, rig.ask);
    EXPECT_EQ(c.wisdom, 15);
}

TEST(ScoreChanges, NoScorePasses25) {
    Character c;
    setscores(c, allscores(24));
    // Dexterity would be 26 and is held at 25. Wisdom is not named, so its change is 0 and it
    // stays at 24.
    addscores(c, {.strength = 1, .dexterity = 2});
    EXPECT_EQ((std::array<int, 3>{c.strength, c.dexterity, c.wisdom}), (std::array{25, 25, 24}));
}

}  // namespace
}  // namespace stargen::test
