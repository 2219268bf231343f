/*
 * Runs the campaign options with queued answers against the files of a Rig, then compares the
 * Character, the pictured screens and the bytes left in stargen.def. The tests go through settle,
 * which starts from a fresh Character, so a second settle on the same Rig knows only what the
 * first one wrote. The expected files come from settingswith, which changes single bytes of the
 * defaults.
 */
#include "stage1/campaign/options.h"

#include "tests/stage1/script.h"

namespace stargen::test {
namespace {

using namespace stage1;

// Byte n of the file, counted from 1, holds option n. The first test ties these bytes to
// Character{}, so a default changed there has to change here too.
const std::string defaults{6, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 2, 3, 0, 0, 1, 0, 1, 1, 0, 0};
// The 0 ends the list of options and each empty answer accepts a later question. Ravenloft natives
// get one more question right after the 0, so they need a script of their own.
const Lines accept{"0", "", "", ""};

std::string settingswith(const std::map<int, char>& bytes) {
    std::string file = defaults;
    for (const auto& [option, byte] : bytes) file[option - 1] = byte;
    return file;
}

// An answer left over fails the test, which catches a question that is no longer asked. If
// campaignoptions throws, that check is not reached.
Character settle(Rig& rig, const Lines& answers) {
    rig.type(answers);
    Character c;
    campaignoptions(c, rig.ask, rig.disk);
    EXPECT_TRUE(rig.typed.empty());
    return c;
}

TEST(Options, AcceptingTheDefaultsWritesThem) {
    Rig rig;
    EXPECT_EQ(settle(rig, accept), Character{});
    EXPECT_EQ(rig.disk.files["stargen.def"], defaults);
    expectfile("stage1/expected/options.txt", screensat(rig, {0, 1, 2, 3}));
}

// An answer to the title screen as long as a row takes the cursor down to the last; the options start from there
// without ending a line, which would scroll the screen.
TEST(Options, ALongAnswerAtTheTitleScrollsNothing) {
    Rig rig{std::string(Console::width, 'w')};
    titlescreen(rig.ask, 1);
    rig.ask.readline();
    // Asserted first, because from a higher row nothing would scroll and the test would prove
    // nothing.
    ASSERT_EQ(rig.ask.row(), Console::height);
    settle(rig, accept);
    EXPECT_TRUE(rig.console.overruns.empty());
}

TEST(Options, ChangesAreWrittenAndComeBackInTheNextRun) {
    // Each case pairs answers with the bytes that differ from the defaults. In the first, x and 29
    // are refused, 2 and 28 go from 0 to 1, 6 goes from 1 to 0, and 7 is saved as 69.
    const std::pair<Lines, std::map<int, char>> cases[] = {
        {{"x", "29", "2", "6", "7", "28"}, {{2, 1}, {6, 0}, {7, 69}, {28, 1}}},
        {{"14", "2", "1", "12", "14", "", "15", "16", "17"}, {{1, 12}, {14, 4}, {17, 0}}},
        {{"1", "14", "13", "9", "1", "12"}, {{1, 12}, {9, 1}, {14, 4}}},
        {{"9", "x", "2", "13", "1", "14", "1"}, {{9, 1}, {13, 1}, {14, 1}}},
        {{"14", "2", "19", "2", "20", "4"}, {{14, 2}, {19, 1}, {20, 2}}},
        {{"19", "1", "20", "1", "15"}, {{15, 0}, {19, 0}, {20, 1}}},
    };
    for (const auto& [answers, bytes] : cases) {
        Rig rig;
        const Character first = settle(rig, answers + accept);
        EXPECT_EQ(rig.disk.files["stargen.def"], settingswith(bytes));
        EXPECT_EQ(settle(rig, accept), first);
    }
}

TEST(Options, RavenloftNativesAreAskedForTheirRaceRule) {
    Rig rig;
    const Character c = settle(rig, {"9", "1", "0", "4", "2", "", "", ""});
    EXPECT_EQ(rig.screens[2].at(41, 4), " 9. --");
    EXPECT_EQ(c.ravenloftraces, racerulecode::UsualRaces);
    EXPECT_EQ(rig.disk.files["stargen.def"], settingswith({{1, 13}, {9, 2}}));
}

TEST(Options, AByteThatItsOptionIsNeverWrittenAsLeavesTheDefault) {
    Rig plain;
    settle(plain, accept);
    // These lie beside values that are saved: option 7 is written as 0 or 69, so 1 and 68 are
    // refused, and option 14 can be 4 but not 3 or 5.
    const std::pair<int, int> cases[] = {{1, 0},   {1, 14}, {2, 5},  {6, 9},  {7, 1},  {7, 68},
                                         {7, 255}, {14, 3}, {14, 5}, {20, 4}, {20, 9}, {28, 255}};
    for (const auto& [option, byte] : cases) {
        Rig rig;
        rig.disk.files["stargen.def"] = settingswith({{option, static_cast<char>(byte)}});
        EXPECT_EQ(settle(rig, accept), Character{}) << option << ' ' << byte;
        EXPECT_EQ(rig.screens[0].text(), plain.screens[0].text()) << option << ' ' << byte;
        EXPECT_EQ(rig.disk.files["stargen.def"], defaults) << option << ' ' << byte;
    }
}

TEST(Options, TheRavenloftAndSubAbilityBytesGiveEveryValueAMeaning) {
    // Above 2, the Ravenloft byte means natives with warnings, and any sub-ability byte but 0 and 2 means sub-abilities
    // within the racial maximums.
    const std::pair<std::map<int, char>, std::map<int, char>> cases[] = {
        {{{19, 3}}, {{19, 1}}},
        {{{19, 7}}, {{19, 1}}},
        {{{9, 3}}, {{9, 2}}},
    };
    for (const auto& [read, written] : cases) {
        Rig rig;
        rig.disk.files["stargen.def"] = settingswith(read);
        const Character c = settle(rig, read.contains(9) ? Lines{"0", "2", "", "", ""} : accept);
        EXPECT_EQ(rig.disk.files["stargen.def"], settingswith(written)) << read.begin()->second;
        EXPECT_EQ(c.ravenloftnatives, read.contains(9));
    }
}

TEST(Options, AShortFileStopsUnderTheHintAndAFailedWriteKeepsTheOldOne) {
    Rig rig;
    // One byte short. No answers are queued, since the stop comes before the first question.
    rig.disk.files["stargen.def"] = defaults.substr(1);
    EXPECT_EQ(errorof([&] { settle(rig, {}); }), 100);
    EXPECT_EQ(rig.screen().row(1), "Crash here -- delete STARGEN.DEF from your directory.");

    rig.disk.files["stargen.def"] = defaults;
    // The disk refuses the next change. The write follows the 0 directly, so no later answers are
    // queued.
    rig.disk.changesleft = 0;
    EXPECT_EQ(errorof([&] { settle(rig, {"2", "0"}); }), 101);
    EXPECT_EQ(rig.disk.files["stargen.def"], defaults);
}

// The defaults would take the place of settings that are there all the same.
TEST(Options, AFileThatCannotBeReadStopsTheProgramAndIsKept) {
    Rig rig;
    rig.disk.files["stargen.def"] = settingswith({{1, 13}});
    rig.disk.unreadable["stargen.def"] = "Permission denied";
    EXPECT_EQ(errorof([&] { settle(rig, accept); }), 5);
    EXPECT_EQ(rig.disk.files, (std::map<std::string, std::string>{{"stargen.def", settingswith({{1, 13}})}}));
}

}  // namespace
}  // namespace stargen::test
