#include "core/screens/edge.h"

#include <functional>

#include "tests/support/rig.h"

namespace stargen::test {
namespace {

// A writer that is no screen counts its own column, and so breaks where the screen does.
TEST(Edge, EveryWriterBreaksWhereTheScreenDoes) {
    const std::string thirty(30, 'w');
    struct Case {
        const char* what;
        std::function<void(Writer&)> write;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"a text, at the blank before the word that has no room",
         [](Writer& out) {
             out.write(std::string(60, '-'));
             writewrapped(out, "Is Zoe Ashgrove okay? (Y/N) ");
         },
         {std::string(60, '-') + "Is Zoe Ashgrove", "  okay? (Y/N) "}},
        {"a list, before an item that would start past its last column",
         [](Writer& out) {
             for (int k = 0; k < 5; ++k) {
                 breakbefore(out, "alpha; ", {.indent = listindent, .lastcolumn = 20});
                 out.write("alpha; ");
             }
         },
         {"alpha; alpha; alpha; ", "    alpha; alpha; "}},
        {"a piece, at its leading blank, and never after a row of only its indent",
         [&](Writer& out) {
             out.write("Weapons:  ");
             writewrapping(out, " " + thirty, listindent);
             breakpast(out, {.indent = listindent, .lastcolumn = 40});
             writewrapping(out, " " + thirty + thirty + thirty, listindent);
         },
         {"Weapons:   " + thirty, "     " + thirty + thirty + thirty.substr(0, 15), thirty.substr(15)}},
        {"a list that blanks the rest of the row it leaves",
         [&](Writer& out) {
             out.write(thirty, thirty);
             breakbefore(out, thirty, {.indent = 1, .blankrest = true});
             out.write("z");
         },
         {thirty + thirty + std::string(19, ' '), " z"}},
    };
    for (const auto& [what, write, rows] : cases) {
        Rig rig;
        write(rig.ask);
        rig.ask.line();
        const Picture screen = rig.screen();
        EXPECT_EQ(std::vector(screen.rows.begin(), screen.rows.begin() + std::ssize(rows)), rows) << what;

        TextWriter text;
        write(text);
        text.line();
        // The screen goes on with a row that runs past its edge on the next.
        std::vector<std::string> shown;
        for (std::string line : linesof(text.text())) {
            for (; line.size() > Console::width; line.erase(0, Console::width)) shown.push_back(line.substr(0, 80));
            shown.push_back(line);
        }
        EXPECT_EQ(shown, rows) << what;
    }
}

// A text takes the rows that it is written in: it breaks before a word that has no room, goes on indented, and fills a
// row to the edge only to move on to the next.
TEST(Edge, CountsTheRowsThatATextIsWrittenIn) {
    const auto run = [](char letter, int length) { return std::string(length, letter); };
    const std::pair<std::string, int> cases[] = {
        {"", 1},
        {run('x', 79), 1},
        {run('x', 80), 2},
        {run('x', 79) + "  ", 2},
        {run('x', 70) + ' ' + run('y', 10), 2},
        {run('x', 75) + ' ' + run('y', 81), 3},
        {run('x', 75) + ' ' + run('y', 10) + ' ' + run('z', 70), 3},
        {run('x', 75) + ' ' + run('y', 77), 2},
        {run('x', 159), 2},
        {run('x', 160), 3},
    };
    for (const auto& [text, rows] : cases) {
        EXPECT_EQ(rowsfor(text), rows) << text.size();
        Rig rig;
        writewrapped(rig.ask, text);
        EXPECT_EQ(rig.ask.row(), rows) << text.size();
    }
}

// A list cut to its room keeps whole items only; the blank that ends the last may fall off the row.
TEST(Edge, ListKeepsTheItemsThatFit) {
    const std::string list = "Lead: All; Charm; Sun; ";
    const std::pair<int, std::string> cases[] = {
        {40, list},
        {23, list},
        {22, "Lead: All; Charm; Sun;"},
        {21, "Lead: All; Charm; Sun"},
        {20, "Lead: All; Charm; "},
        {9, "Lead: All"},
        {8, ""},
        {0, ""},
    };
    for (const auto& [room, kept] : cases) EXPECT_EQ(itemsthatfit(list, "; ", room), kept) << room;
}

}  // namespace
}  // namespace stargen::test
