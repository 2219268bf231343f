/*
 * Runs the race editor over dmraces.def and checks what is asked, what is written and when the
 * file is left alone. The racefile function builds the file's text, a name followed by 28 numbers
 * on lines of their own, and can replace single lines with other text. The edit function queues
 * the answers, runs the editor on a fresh Character and returns it with the races that were
 * loaded. The bounds tried on the file are the ones that the prompts apply to typed answers.
 */
#include "stage1/campaign/race_editor.h"

#include "stage1/races/race_list.h"
#include "tests/stage1/script.h"

namespace stargen::test {
namespace {

using namespace stage1;

// The lines of a race's numbers are counted from 1, below its name.
std::string racefile(const std::string& name, const std::map<int, std::string>& changed = {}) {
    std::string file = name + "\r\n";
    for (int line = 1; const int n : {5, 18, 3, 16, 3,  18, 3, 18, 3,  18, 14, 15, 12, 0,
                                      7, 9,  1, 0,  -2, 0,  0, 0,  60, 70, 50, 65, 12, 8}) {
        // The replacement is text rather than a number, so that a line can be empty, malformed or
        // written as 005.
        file += concat(changed.contains(line) ? changed.at(line) : concat(n), "\r\n");
        ++line;
    }
    return file;
}

Character edit(Rig& rig, const Lines& answers) {
    rig.type(answers);
    Character c;
    c.customraces = true;
    raceeditor(c, rig.ask, rig.disk);
    EXPECT_TRUE(rig.typed.empty());
    return c;
}

TEST(RaceEditor, ADesignatedRaceIsReviewedAndWritten) {
    const Lines name{"y", "", "s", "Trolls"};
    // A refused answer is followed by a good one: 17 is too high for a minimum, so 5 is stored,
    // and 13 is too low for the last maximum, so 15 is. An empty answer here takes 3 for a minimum
    // and 18 for a maximum.
    const Lines limits{"17", "5", "", "", "16", "", "", "", "", "", "", "14", "13", "15"};
    const Lines levels{"4", "", "12", "0", "7", "9"};
    const Lines modifiers{"3", "+1", "", "-2", "", "", ""};
    // The 59 is refused because the tallest cannot be below the minimum of 60 just typed.
    const Lines stats{"60", "59", "70", "50", "65", "", "8"};
    Rig rig;
    edit(rig, name + limits + levels + modifiers + stats + Lines{"y", "n", "n", "n", "n"});
    EXPECT_EQ(rig.disk.files["dmraces.def"], racefile("Troll"));
    expectfile("stage1/expected/race_editor.txt", screensat(rig, {17, 23, 30, 37, 38}));
}

TEST(RaceEditor, TheFileIsRewrittenOnlyAfterAChange) {
    Rig rig;
    edit(rig, {"n", "n", "n", "n", "n"});
    EXPECT_TRUE(rig.disk.files.empty());

    // The 005 shows whether the file was rewritten. It survives while nothing changes, and becomes
    // 5 once a race is dropped and the editor writes the numbers out again.
    const std::string three = racefile("Troll", {{1, "005"}}) + racefile("Naga") + racefile("Imp");
    rig.disk.files["dmraces.def"] = three;
    EXPECT_EQ(edit(rig, {"y", "y", "y", "n", "n"}).racename[racecode::Campaign3], "Imp");
    EXPECT_EQ(rig.disk.files["dmraces.def"], three);

    // The first race is kept with y, the second is dropped with n and n, the third is kept, and
    // the last two answers decline the empty places.
    const Lines dropsecond{"y", "n", "n", "y", "n", "n"};
    rig.disk.changesleft = 0;
    EXPECT_EQ(errorof([&] { edit(rig, dropsecond); }), 101);
    EXPECT_EQ(rig.disk.files["dmraces.def"], three);

    // Without a limit on changes the same answers now go through.
    rig.disk.changesleft.reset();
    edit(rig, dropsecond);
    EXPECT_EQ(rig.disk.files["dmraces.def"], racefile("Troll") + racefile("Imp"));
}

TEST(RaceEditor, ADamagedFileStopsUnderTheHintAndIsLeftAlone) {
    const std::pair<std::string, int> cases[] = {{racefile("Troll", {{1, "5x"}}), 201},
                                                 {racefile("Troll", {{1, ""}}), 201},
                                                 {racefile("Troll", {{1, "200"}}), 201},
                                                 {"Troll\r\n5\r\n", 100}};
    for (const auto& [file, error] : cases) {
        Rig rig;
        rig.disk.files["dmraces.def"] = file;
        // With no answers queued, the file has to be rejected before the first question.
        EXPECT_EQ(errorof([&] { edit(rig, {}); }), error);
        EXPECT_EQ(rig.screen().row(1), "Crash here?  Delete DMRACES.DEF from your directory.");
        EXPECT_EQ(rig.disk.files["dmraces.def"], file);
    }
}

// An edit would write the races that it has over those that it could not read.
TEST(RaceEditor, AFileThatCannotBeReadStopsTheProgramAndIsKept) {
    Rig rig;
    rig.disk.files["dmraces.def"] = racefile("Troll");
    rig.disk.unreadable["dmraces.def"] = "Permission denied";
    EXPECT_EQ(errorof([&] { edit(rig, {"y", "", "s", "Imp"}); }), 5);
    EXPECT_EQ(rig.disk.files, (std::map<std::string, std::string>{{"dmraces.def", racefile("Troll")}}));
}

// Each number is tried just outside the bounds that the editor keeps for it, and just inside them.
TEST(RaceEditor, EveryNumberOfTheFileIsHeldToTheEditorsBounds) {
    const std::tuple<int, std::string, bool> cases[] = {
        {1, "2", false},   {1, "3", true},   {1, "16", true},    {1, "17", false},   // a minimum score
        {2, "11", false},  {2, "19", false}, {12, "13", false},  {12, "14", true},   // maximums (Charisma's from 14)
        {13, "4", false},  {13, "5", true},  {13, "30", true},   {13, "31", false},  // the warrior's level
        {14, "-1", false}, {16, "0", true},  {16, "31", false},                      // the others'
        {17, "-3", false}, {17, "2", true},  {22, "-2", true},   {22, "3", false},   // modifiers
        {23, "11", false}, {23, "12", true}, {25, "101", false},                     // minimum heights
        {24, "59", false}, {24, "60", true}, {24, "200", true},  {26, "49", false}, {26, "201", false},  // tallest
        {27, "2", false},  {27, "3", true},  {27, "96", true},   {27, "97", false},                      // movement
        {28, "-1", false}, {28, "0", true},  {28, "10", true},   {28, "11", false}, {28, "999", false},  // armour class
    };
    for (const auto& [line, text, kept] : cases) {
        Rig rig;
        const std::string file = racefile("Naga") + racefile("Troll", {{line, text}});
        rig.disk.files["dmraces.def"] = file;
        std::string stop;
        try {
            edit(rig, {"y", "y", "n", "n", "n"});
        } catch (const RuntimeError& error) {
            stop = linesof(error.what())[0];
        }
        EXPECT_EQ(stop, kept ? "" : "Runtime error 201 at dmraces.def") << line << ' ' << text;
        EXPECT_EQ(rig.disk.files["dmraces.def"], file) << line << ' ' << text;
    }
}

TEST(RaceEditor, RandomAnswersKeepToEachPromptsBounds) {
    Rig rig;
    const Character c = edit(rig, Lines{"y", "Giant"} + Lines(22, "?") + Lines{"100", "??", "y", "n", "n", "n", "n"});
    EXPECT_TRUE(between(c.customracestats[racecode::Campaign1][racestat::TallestMale], 100, 200));
}

TEST(RaceEditor, ARaceNamedLikeAnotherHasANumberOfItsOwn) {
    Rig rig;
    rig.disk.files["dmraces.def"] = racefile("Dwarf");
    Character c = edit(rig, {"y", "n", "n", "n", "n"});
    c.beginner = true;
    // A score of 14 is within all six ranges of racefile, the narrowest being 14 to 15.
    setscores(c, allscores(14));
    const RaceMenu menu = racesoffered(c);
    // Both entries are called Dwarf, so only their codes tell them apart.
    EXPECT_EQ(menu[1], racecode::Dwarf);
    EXPECT_EQ(menu[2], racecode::Campaign1);
}

}  // namespace
}  // namespace stargen::test
