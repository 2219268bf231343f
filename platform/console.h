#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace stargen {

// A text screen of 80 columns by 25 rows, counted from 1. The console keeps the picture and the cursor itself.
// A window gets the picture drawn with ANSI sequences; redirected output gets each row as a plain line of text.
class Console {
public:
    static constexpr int width = 80;
    static constexpr int height = 25;

    explicit Console(Terminal& terminal);
    // Virtual, the writing, the moves of the cursor and the showing, for a test that watches the edges of the screen.
    // The echo of a typed line goes through them too.
    virtual ~Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Text wraps after the last column, and the picture scrolls when a line ends on its bottom row.
    virtual void write(std::string_view text);
    virtual void endline();
    virtual void clear();
    // A row below the 25th lengthens the picture until the next clear, for a menu that needs the room.
    virtual void moveto(int column, int row);
    void beep();

    int column() const { return column_ + 1; }
    int row() const { return row_ + 1; }
    // The lowest row that shows anything; 0 on an empty screen.
    int lastrow() const;
    std::vector<std::string> picture() const;

    // The first 80 characters of the next typed line; nothing at the end of the input. A character that has no place in
    // the code page is shown as "?" and read as `foreignmark`.
    virtual std::optional<std::string> readline();
    void waitforkey();
    // Shows the picture as it stands.
    virtual void flush();
    // Whether any output has been lost.
    bool failed() const { return failed_; }

private:
    struct Row {
        std::string text;
        bool pending = true;   // has news for the plain text
        std::size_t told = 0;  // how much of it the plain text has, unchanged since
    };

    // The same as the public calls, unwatched, for the console's own use.
    void nextrow();
    void place(int column, int row);
    void scroll();
    void show(bool cursorrowlast);
    void draw(int windowrows);
    void tell(int row);
    void closeline();

    Terminal& terminal_;
    const bool plain_;
    std::deque<Row> rows_{1};
    int column_ = 0;
    int row_ = 0;
    std::optional<int> openrow_;  // the row whose plain line is not ended yet
    bool changed_ = false;
    bool failed_ = false;
    std::string output_;
};

}  // namespace stargen
