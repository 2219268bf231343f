/*
 * Keeps the picture as a list of rows with a cursor and brings it to the terminal in one of two
 * ways. Writing and cursor moves work on the rows and set changed_; show then either redraws the
 * whole window or, when the terminal gave no window height at the start, adds the rows that have
 * news as lines of plain text. Output gathers in output_ until flush sends it. In plain text
 * openrow_ names the row whose line can still be lengthened.
 */
#include "platform/console.h"

#include <algorithm>

#include "platform/code_page.h"

namespace stargen {
namespace {

constexpr std::size_t buffersize = 1 << 16;

bool isblank(std::string_view text) { return text.find_first_not_of(' ') == text.npos; }

bool saysnothing(std::string_view text) {
    return std::ranges::all_of(text, [](char cell) { return cell == ' ' || cell == cp437::doublebar; });
}

}  // namespace

Console::Console(Terminal& terminal) : terminal_(terminal), plain_(!terminal.windowrows()) {}

void Console::write(std::string_view text) {
    while (!text.empty()) {
        // column_ stays below width, so the piece is never empty and the loop ends.
        const std::string_view piece = text.substr(0, width - column_);
        const std::size_t start = column_;
        Row& row = rows_[row_];
        if (row.text.size() < start) row.text.resize(start, ' ');
        row.text.replace(start, piece.size(), piece);
        // Plain text cannot take back what it has, so a row changed in its told part is told again
        // whole.
        if (start < row.told) row.told = 0;
        row.pending = changed_ = true;

        text.remove_prefix(piece.size());
        column_ += static_cast<int>(piece.size());
        if (column_ == width) nextrow();
    }
}

void Console::endline() { nextrow(); }

void Console::nextrow() {
    // A picture lengthened to 30 rows scrolls at row 30, not at row 25.
    if (row() >= height && row() == std::ssize(rows_)) scroll();
    place(1, row() + 1);
}

void Console::scroll() {
    if (plain_) {
        // The top row must be told before it is dropped, and openrow_ moves up with the rows that
        // stay.
        tell(0);
        if (openrow_ == 0) closeline();
        if (openrow_) --*openrow_;
    }
    rows_.pop_front();
    --row_;
}

void Console::clear() {
    if (lastrow() > 0) {
        show(false);
        closeline();
        if (plain_) output_ += '\n';
    }
    rows_.assign(1, {});
    place(1, 1);
    if (output_.size() >= buffersize) flush();
}

void Console::moveto(int column, int row) { place(column, row); }

void Console::place(int column, int row) {
    column_ = std::clamp(column, 1, width) - 1;
    row_ = std::max(row, 1) - 1;
    if (row_ >= std::ssize(rows_)) rows_.resize(row_ + 1);
    changed_ = true;
}

void Console::beep() {
    if (!plain_) output_ += '\a';
}

int Console::lastrow() const {
    auto last = static_cast<int>(rows_.size());
    while (last > 0 && isblank(rows_[last - 1].text)) --last;
    return last;
}

std::vector<std::string> Console::picture() const {
    std::vector<std::string> texts;
    for (int r = 0; r < std::max(lastrow(), row()); ++r) texts.push_back(rows_[r].text);
    return texts;
}

std::optional<std::string> Console::readline() {
    flush();
    const auto typed = terminal_.readline();
    if (!typed) return std::nullopt;
    std::string line = fromutf8(*typed, foreignmark).substr(0, width);
    write(fromutf8(*typed).substr(0, width));
    // The echo is told while the cursor still stands on its row, so it lengthens the prompt's
    // line.
    if (plain_) show(true);
    endline();
    return line;
}

void Console::waitforkey() {
    flush();
    terminal_.waitforinput();
}

void Console::flush() {
    show(true);
    if (!output_.empty() && !terminal_.write(output_)) failed_ = true;
    output_.clear();
}

// In plain text a prompt comes last, wherever it stands on the screen, so that the answer follows it.
void Console::show(bool cursorrowlast) {
    if (!changed_) return;
    changed_ = false;
    if (!plain_) return draw(terminal_.windowrows().value_or(height));

    const int last = std::max(lastrow(), row_);
    for (int r = 0; r < last; ++r) {
        if (r != row_ || !cursorrowlast) tell(r);
    }
    if (!rows_[row_].text.empty()) tell(row_);
    if (openrow_ != row_) closeline();
}

// A window too low for the picture does without the rows that hold at most a dividing bar, from the bottom up.
void Console::draw(int windowrows) {
    std::vector<std::string> texts = picture();
    int rowsbelowcursor = static_cast<int>(texts.size()) - row();
    // Going from the bottom up, r is still the row's first index and can be compared with row_.
    for (auto r = std::ssize(texts) - 1; r >= 0 && std::ssize(texts) > windowrows; --r) {
        if (r == row_ || !saysnothing(texts[r])) continue;
        texts.erase(texts.begin() + r);
        if (r > row_) --rowsbelowcursor;
    }

    output_ += "\x1B[H";
    for (const std::string& text : texts) {
        // A line end after the bottom row could scroll the window, so that row clears what lies
        // below it instead.
        const bool bottom = &text == &texts.back();
        output_ += "\x1B[2K" + toutf8(text) + (bottom ? "\x1B[J" : "\r\n");
    }
    if (rowsbelowcursor > 0) output_ += "\x1B[" + std::to_string(rowsbelowcursor) + 'A';
    output_ += "\x1B[" + std::to_string(column()) + 'G';
}

void Console::tell(int row) {
    Row& told = rows_[row];
    if (!told.pending) return;
    // With "Name: " told and "Bob" added, just "Bob" goes out, provided the line is still open.
    if (openrow_ != row || told.told == 0) {
        closeline();
        told.told = 0;
    }
    output_ += toutf8(std::string_view(told.text).substr(told.told));
    told.told = told.text.size();
    told.pending = false;
    openrow_ = row;
}

void Console::closeline() {
    if (openrow_) output_ += '\n';
    openrow_.reset();
}

}  // namespace stargen
