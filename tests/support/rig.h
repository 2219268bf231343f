#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/screens/program.h"
#include "tests/support/devices.h"

namespace stargen::test {

using testing::HasSubstr;
using testing::Not;

// The rows of a screen.
struct Picture {
    // From 1; empty below the last row.
    std::string row(int number) const;
    // What stands on a row from a column on.
    std::string at(int column, int number) const;
    std::string text() const;

    std::vector<std::string> rows;
    std::string prompt;  // the row of the cursor
};

// Text that a program wrote past the last column of the screen, or a row that it ended as the last one, or that an
// answer typed there ended before the screen went on: the console wraps the one onto the next row, and for the others
// scrolls the first row of the screen away. A row filled to the
// last column is ended by the console itself, so that what is written next without a move of the cursor starts the
// next row unindented, and a line end leaves that row blank.
struct Overrun {
    // What followed a filled row, where that is the fault.
    enum class Filled { No, ThenLineEnd };

    std::string text;  // what was written, the whole row that was ended, or the text that filled the row
    int column, row;
    std::string firstrow;  // of the screen as it stood
    Filled filled = Filled::No;
    bool ofsheet = false;              // while a sheet was echoed
    bool pastcolumn = false;           // the text ran past the last column
    bool afterdraw = false;            // straight after a die was drawn, as an answer drawn again ends its row
    int screen = 0;                    // how many clears came before it
    std::vector<std::string> picture;  // as it stood, unless a sheet was echoed
};

// The real console, noting every overrun, the echo of a typed line included.
class WatchedConsole final : public Console {
public:
    using Console::Console;

    void write(std::string_view text) override;
    void endline() override;
    void clear() override;
    void moveto(int column, int row) override;
    // Reading a line ends a screen: a prompt may fill its row, and the answer is read at the start of the next. The
    // answer is as long as the player makes it, and ends its line; on the last row, where a prompt may stand, that
    // line end is at fault only if the screen is shown before it is cleared.
    std::optional<std::string> readline() override;
    void flush() override;
    // The start of a program ends a screen too.
    void endscreen() { filledrow_.reset(); }
    // A die was drawn: only the text written next follows it straight.
    void notedraw() { drawn_ = true; }

    std::vector<Overrun> overruns;
    int clears = 0;
    // Set while the lines of a sheet are echoed, which may be as long as they like; the next clear ends that.
    bool echoingsheet = false;
    // Told before each clear, while the screen still stands.
    std::function<void()> beforeclear;

private:
    void note(std::string_view text, Overrun::Filled filled = Overrun::Filled::No);
    Overrun overrun(std::string_view text, int column, int row, Overrun::Filled filled = Overrun::Filled::No) const;

    std::optional<std::string> filledrow_;  // the text that filled the cursor's last row, until the cursor moves
    bool echoing_ = false;
    std::optional<Overrun> scrolled_;  // by the answer to a prompt on the last row, until the screen is cleared
    bool drawn_ = false;               // since the last text, line end, move, read or clear
};

// The real console and dialogue on devices in memory.
//
//     Rig rig{"2", "Y"};
//     choosekit(c, rig.ask);
//     EXPECT_EQ(rig.screens[0].at(1, 3), " 1. Acrobat");
class Rig {
public:
    Rig(std::initializer_list<std::string> lines = {});
    explicit Rig(std::uint64_t seed);

    void type(const std::vector<std::string>& lines);
    void run(Program program);
    Picture screen() const;
    // All that has been shown and typed, as redirected output has it.
    const std::string& transcript();

    void save(const std::vector<Character>& characters, std::string_view set);
    std::vector<Character> load(std::string_view set);

    std::deque<std::string> typed;
    // Answers once the typed lines are used up; without a player the input ends there.
    std::function<std::string(const Picture&)> player;
    // The screen as it stood at each line read.
    std::vector<Picture> screens;

    ScriptedTerminal terminal;
    LoadedDice dice;
    StoppedClock clock;
    MemoryDisk disk;
    PaperPrinter printer{disk};
    WatchedConsole console{terminal};
    Dialogue ask{console, dice, clock};

private:
    std::optional<std::string> nextline();
};

// The number of the run-time error that an action ends with; 0 for none.
int errorof(const std::function<void()>& action);

// The lines of a text file or a template.
std::vector<std::string> linesof(std::string_view text);

// Compares with the UTF-8 file of this name below tests/, or rewrites that file when STARGEN_RENEW is set.
void expectfile(std::string_view name, std::string_view text);

}  // namespace stargen::test
