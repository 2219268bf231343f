/*
 * Checks how typed UTF-8 becomes one-byte codes and is shown again, and how the Console lays its
 * rows out. Tests with a Rig read the pictured screen or the plain transcript; those with a
 * ScriptedTerminal compare the very escape sequences sent.
 */
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

TEST(CodePage, TypedTextIsMappedAndShownAgain) {
    // A character without a code becomes one question mark however many bytes it has, control
    // characters vanish, and the broken pair C0 8A counts as one mark.
    const std::pair<std::string, std::string> cases[] = {
        {"Zoë", "Zo\x89"},      {"½ ║", "\xAB \xBA"},          {"a€😀b", "a??b"},
        {"a\t\x1B\x7F\r", "a"}, {"\xC3x\xFF\xC0\x8A", "?x??"},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(fromutf8(typed), kept) << typed;
    EXPECT_EQ(fromutf8("?€\xC0?", foreignmark), "?\x1A\x1A?");
    EXPECT_EQ(toutf8("Zo\x89 \xAB\x19\x1B"), "Zoë ½↓←");
}

TEST(Console, WrapsAtTheLastColumnAndScrollsAtTheLastRow) {
    Rig rig;
    // Columns 78 to 80 take abc, and de goes on in row 25.
    rig.ask.writeat(78, 24, "abcde");
    EXPECT_EQ(rig.screen().at(78, 24), "abc");
    EXPECT_EQ(std::pair(rig.ask.column(), rig.ask.row()), std::pair(3, 25));
    rig.ask.line();
    EXPECT_EQ(rig.screen().row(24), "de");
    EXPECT_EQ(std::pair(rig.ask.column(), rig.ask.row()), std::pair(1, 25));
}

TEST(Console, RedirectedOutputIsPlainTextInReadingOrder) {
    Rig rig{"Zoë"};
    rig.ask.writeat(1, 1, "1. Axe");
    rig.ask.writeat(1, 2, "2. Bow");
    rig.ask.writeat(11, 1, "3. Club");
    rig.ask.writeat(1, 6, "legend");
    // The prompt stands above the legend, yet the transcript puts its row last, so that the answer
    // follows it.
    rig.ask.writeat(1, 4, "Which? ");
    EXPECT_EQ(rig.ask.readline(), "Zo\x89");
    rig.ask.writeat(1, 2, "2. Net");
    rig.ask.clear();
    for (int n = 1; n <= 30; ++n) rig.ask.line(n);

    std::string expected = "1. Axe    3. Club\n2. Bow\n\n\nlegend\nWhich? Zoë\n2. Net\n\n";
    for (int n = 1; n <= 30; ++n) expected += concat(n, '\n');
    EXPECT_EQ(rig.transcript(), expected);
}

TEST(Console, AWindowOf24RowsGivesUpABlankRowForThePrompt) {
    ScriptedTerminal terminal;
    terminal.rows = 24;
    Console console(terminal);
    console.write("top");
    console.moveto(1, 25);
    console.write("Choice: ");
    console.flush();
    // Row 1, 22 blank rows and the prompt make 24. The cursor ends in column 9, behind the
    // prompt's eight characters.
    EXPECT_EQ(terminal.transcript,
              "\x1B[H\x1B[2Ktop\r\n" + repeated("\x1B[2K\r\n", 22) + "\x1B[2KChoice: \x1B[J\x1B[9G");
}

TEST(Console, AWindowWithoutABlankRowToSpareGivesUpABareDividingBar) {
    ScriptedTerminal terminal;
    terminal.rows = 3;
    Console console(terminal);
    for (const std::string_view row : {"\xBA top", "\xBA", "\xBA Choice: ", "legend"}) {
        console.write(row);
        console.endline();
    }
    console.moveto(11, 3);
    console.flush();
    EXPECT_EQ(terminal.transcript, "\x1B[H\x1B[2K║ top\r\n\x1B[2K║ Choice: \r\n\x1B[2Klegend\x1B[J\x1B[1A\x1B[11G");
}

TEST(Console, KeepsEightyCharactersOfALine) {
    Rig rig{std::string(200, 'a')};
    EXPECT_EQ(rig.ask.readline(), std::string(80, 'a'));
}

}  // namespace
}  // namespace stargen::test
