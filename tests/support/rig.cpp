/*
 * Runs programs in memory on typed lines or a player's answers, and records what the screen looked
 * like at each read. The console checks each write and line end against the size of the screen
 * before passing it on, because the position and picture it notes must be those from before the
 * text. Some faults show only later, so a filled row or a scroll by an answer is held until the
 * next call settles it. The helpers at the end turn errors and text into values that tests can
 * compare.
 */
#include "tests/support/rig.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace stargen::test {

std::string Picture::row(int number) const { return number <= std::ssize(rows) ? rows.at(number - 1) : ""; }

std::string Picture::at(int column, int number) const {
    const std::string text = row(number);
    return column <= std::ssize(text) ? text.substr(column - 1) : "";
}

std::string Picture::text() const {
    std::string all;
    for (const std::string& text : rows) all += text + '\n';
    return all;
}

void WatchedConsole::clear() {
    // This comes before the count goes up, so the callback still sees the number that overruns of
    // the standing screen carry.
    if (beforeclear) beforeclear();
    filledrow_.reset();
    scrolled_.reset();
    drawn_ = echoingsheet = false;
    ++clears;
    Console::clear();
}

void WatchedConsole::moveto(int column, int row) {
    filledrow_.reset();
    drawn_ = false;
    Console::moveto(column, row);
}

void WatchedConsole::write(std::string_view text) {
    if (echoing_ || text.empty()) return Console::write(text);
    // Five characters from column 78 end in column 82, hence the -1.
    const int last = column() + static_cast<int>(text.size()) - 1;  // the column of the last character
    const bool outside = row() > height || last > width;
    // Text after a filled row starts the next one, as a new line would: only a line end there leaves a row empty.
    if (outside) {
        note(text);
        overruns.back().pastcolumn = last > width;
    }
    filledrow_.reset();
    // Filling the bottom row scrolls the screen as a line end there does.
    if (!outside && last == width) {
        if (row() >= height) {
            note(text);
        } else {
            // Not a fault yet: endline() makes it one, while a move, a clear, a read or more text
            // drops it.
            filledrow_ = text;
        }
    }
    // Reset only after the notes above, which copy it.
    drawn_ = false;
    Console::write(text);
}

void WatchedConsole::endline() {
    if (echoing_) return Console::endline();
    if (filledrow_) {
        note(*filledrow_, Overrun::Filled::ThenLineEnd);
    } else if (row() >= height) {
        note(picture().at(row() - 1));
    }
    filledrow_.reset();
    drawn_ = false;
    Console::endline();
}

std::optional<std::string> WatchedConsole::readline() {
    filledrow_.reset();
    drawn_ = false;
    const int promptcolumn = column(), promptrow = row();
    // The prompt is kept from before the read, because the echo and its line end change the
    // screen. Rows count from 1 but the picture's from 0.
    const std::string prompt = picture().at(promptrow - 1);
    // Lets the echo through write() and endline() unjudged; the answer is judged as a whole below.
    echoing_ = true;
    auto line = Console::readline();
    echoing_ = false;
    if (line && promptrow >= height) scrolled_ = overrun(prompt + *line, promptcolumn, promptrow);
    return line;
}

void WatchedConsole::flush() {
    // The screen is being shown without a clear since the answer, so the held scroll now counts.
    if (scrolled_) overruns.push_back(*scrolled_);
    scrolled_.reset();
    Console::flush();
}

void WatchedConsole::note(std::string_view text, Overrun::Filled filled) {
    overruns.push_back(overrun(text, column(), row(), filled));
}

Overrun WatchedConsole::overrun(std::string_view text, int column, int row, Overrun::Filled filled) const {
    const std::vector<std::string> rows = picture();
    return {std::string(text),
            column,
            row,
            rows.empty() ? "" : rows.front(),
            filled,
            echoingsheet,
            false,
            drawn_,
            clears,
            echoingsheet ? std::vector<std::string>{} : rows};
}

Rig::Rig(std::uint64_t seed) : dice(seed) {
    // Both callbacks hold the address of this rig, so they would not follow it if it were copied
    // or moved.
    terminal.keyboard = [this] { return nextline(); };
    dice.ondraw = [this] { console.notedraw(); };
}

Rig::Rig(std::initializer_list<std::string> lines) : Rig(1) { type(lines); }

void Rig::type(const std::vector<std::string>& lines) { typed.insert(typed.end(), lines.begin(), lines.end()); }

void Rig::run(Program program) {
    // The dialogue starts afresh for each program, but the disk, the typed lines and the recorded
    // screens carry over from the last run.
    ask.reset();
    console.endscreen();
    Machine machine{ask, disk, printer};
    program(machine);
    console.flush();
}

Picture Rig::screen() const {
    Picture picture{console.picture()};
    picture.prompt = picture.row(console.row());
    return picture;
}

const std::string& Rig::transcript() {
    console.flush();
    return terminal.transcript;
}

std::optional<std::string> Rig::nextline() {
    // The count covers all runs of a rig, since nothing here empties the screens.
    if (screens.size() > 20'000) throw Hang("the questions never end at: " + screen().prompt);
    // Recorded before the answer is chosen, so that the read at which the input ends has its
    // screen too.
    screens.push_back(screen());
    if (typed.empty()) return player ? std::optional(player(screens.back())) : std::nullopt;
    std::string line = typed.front();
    typed.pop_front();
    return line;
}

void Rig::save(const std::vector<Character>& characters, std::string_view set) {
    OutputSet output(disk, set);
    for (const Character& c : characters) output.write(c);
}

std::vector<Character> Rig::load(std::string_view set) {
    std::vector<Character> characters;
    for (InputSet input(disk, set); !input.atend();) input.read(characters.emplace_back());
    return characters;
}

int errorof(const std::function<void()>& action) {
    try {
        action();
        return 0;
    } catch (const RuntimeError& error) {
        // Other kinds of exception pass through to the test.
        return static_cast<int>(error.code());
    }
}

std::vector<std::string> linesof(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    // "a\r\nb\n" gives "a" and "b": the last line end adds no empty line.
    for (std::string line; std::getline(stream, line); lines.push_back(line)) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

void expectfile(std::string_view name, std::string_view text) {
    const std::string path = concat(TESTS_FOLDER "/", name);
    std::string actual;
    for (const std::string& line : linesof(text)) actual += toutf8(line) + '\n';
    // Any value renews, even an empty one. The temporary stream closes at the end of the
    // statement, so the comparison below reads the new text.
    if (std::getenv("STARGEN_RENEW") != nullptr) std::ofstream(path) << actual;

    std::ostringstream expected;
    expected << std::ifstream(path).rdbuf();
    EXPECT_EQ(actual, expected.str()) << "Expected text: tests/" << name;
}

}  // namespace stargen::test
