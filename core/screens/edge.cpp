/*
 * Breaks text and lists at the right edge of the screen and finds free rows for prompts. The
 * cursor's column, read afresh from the writer, decides each break: `breakbefore` uses it for one
 * item at a time, `writewrapped` for a whole text that it splits at blanks. A row filled to its
 * last column moves the cursor on by itself, and the limits here are set so that this does not add
 * an empty row.
 */
#include "core/screens/edge.h"

#include <algorithm>
#include <optional>

namespace stargen {
namespace {

// Where a text that runs past `room` columns can break: the last blank within them that a word follows.
std::optional<std::size_t> lastbreak(std::string_view text, std::size_t room) {
    const std::size_t firstword = text.find_first_not_of(' ');
    // The blank may stand at index `room`, just past the edge: with 5 columns, "abcde fgh" breaks
    // at 6, since "abcde" fills the row exactly. Blanks that lead the text are no break.
    for (std::size_t at = std::min(room + 1, text.size() - 1); at > firstword; --at) {
        if (text[at - 1] == ' ' && text[at] != ' ') return at;
    }
    return std::nullopt;
}

void nextrow(Writer& out, int indent) {
    out.line();
    out.write(repeated(" ", indent));
}

// Whether a text written here leaves it and the cursor on this row.
bool fits(const Writer& out, std::string_view text) { return std::ssize(text) < roomleft(out); }

// Counts rows as the screen fills them: a row filled to the edge moves on by itself.
class RowCount final : public Writer {
public:
    int column() const override { return column_; }
    int row() const override { return row_; }

private:
    void puttext(std::string_view text) override {
        // At a width of 80, 170 characters from column 1 bring the column to 171, then 91, then
        // 11, two rows down.
        for (column_ += static_cast<int>(text.size()); column_ > Console::width; column_ -= Console::width) ++row_;
    }
    void endline() override {
        column_ = 1;
        ++row_;
    }

    int column_ = 1;
    int row_ = 1;
};

}  // namespace

int roomleft(const Writer& out) { return Console::width + 1 - out.column(); }

int rowsfor(std::string_view text, int indent) {
    RowCount rows;
    // The count comes from the same wrapping code that writes the text, so the two cannot
    // disagree.
    writewrapped(rows, text, indent);
    return rows.row();
}

bool breakbefore(Writer& out, std::string_view next, const Breaks& breaks) {
    if (out.column() <= 1 + breaks.indent) return false;
    if (out.column() <= breaks.lastcolumn && fits(out, next)) return false;
    // One blank fewer than the room, because a full row would move on by itself and the line end
    // after it would leave an empty row.
    if (breaks.blankrest) out.write(repeated(" ", roomleft(out) - 1));
    nextrow(out, breaks.indent);
    return true;
}

bool breakpast(Writer& out, const Breaks& breaks) { return breakbefore(out, "", breaks); }

void writewrapping(Writer& out, std::string_view piece, int indent) {
    if (breakbefore(out, piece, {.indent = indent}) && piece.starts_with(' ')) piece.remove_prefix(1);
    out.write(piece);
}

void writewrapped(Writer& out, std::string_view text, int indent) {
    for (;;) {
        const auto room = static_cast<std::size_t>(roomleft(out));
        // A text of blanks alone gives 0 here and is written at once, so `lastbreak` is handed
        // only texts with a word in them.
        if (text.find_last_not_of(' ') + 1 <= room) return out.write(text.substr(0, room));
        const auto next = lastbreak(text, room);
        if (!next) return out.write(text);
        out.write(text.substr(0, text.find_last_not_of(' ', *next - 1) + 1));
        endopenline(out);
        out.write(repeated(" ", indent));
        text.remove_prefix(*next);
    }
}

std::string_view itemsthatfit(std::string_view list, std::string_view separator, int room) {
    const auto columns = static_cast<std::size_t>(std::max(room, 0));
    if (list.size() <= columns) return list;
    // A separator may start right at the limit: with 6 columns, "ab, cd, ef, " gives "ab, cd", its
    // last separator cut off.
    const std::size_t last = list.rfind(separator, columns);
    return last == std::string_view::npos ? list.substr(0, 0)
                                          : list.substr(0, std::min(columns, last + separator.size()));
}

void endopenline(Writer& out) {
    if (out.column() > 1) out.line();
}

int rowbelow(int lastrow, int earliest) { return std::max(earliest, lastrow + 1); }

void movebelow(Screen& screen, int row) { screen.moveto(1, rowbelow(screen.lastrow(), row)); }

void blankrow(Screen& screen, int row, int column, int last) {
    screen.writeat(column, row, repeated(" ", last - column + 1));
}

int rowsleft(const Screen& screen) { return Console::height - screen.row(); }

void emptylinebefore(Screen& screen, int below) {
    if (screen.column() > 1 || rowsleft(screen) > below) screen.line();
}

}  // namespace stargen
