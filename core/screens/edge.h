// The edge of the screen: where text and lists break, and how many rows are left.
#pragma once

#include <string_view>

#include "core/screens/screen.h"

namespace stargen {

// How far a row that goes on from the one before is indented: two columns for a sentence or a list of names, four
// for a list of the summary or a long question of STARGEN3.
inline constexpr int textindent = 2;
inline constexpr int listindent = 4;

// No further item of a list starts past these columns: for most lists, and for those of long items.
inline constexpr int lastitemcolumn = 59;
inline constexpr int lastlongitemcolumn = 50;

// Rows are blanked for a prompt asked again, or for what follows it, up to this column, short of the edge.
inline constexpr int lastblankcolumn = 78;

// The row of a menu's prompt, unless the menu reaches it.
inline constexpr int promptrow = 24;

// The row of a prompt that has the row below a menu to itself: `earliest`, or the first row below the menu's last
// where the menu reaches that far.
int rowbelow(int lastrow, int earliest = 1);
// Moves to the start of this row or, if a long menu has reached it, of the first row below what the screen shows.
void movebelow(Screen& screen, int row);
// Blanks a row from `column` up to `last`, for a prompt asked again there or for what follows it.
void blankrow(Screen& screen, int row, int column = 1, int last = lastblankcolumn);

// How a list breaks at the edge of the screen.
struct Breaks {
    int indent = 0;                   // where the next row goes on
    int lastcolumn = Console::width;  // no item starts past it
    bool blankrest = false;           // the row that is left is blanked to its end
};

// The columns left on the row, the cursor's own among them.
int roomleft(const Writer& out);
// The rows that a text takes where `writewrapped` writes it from the start of a row, with the cursor after it.
int rowsfor(std::string_view text, int indent = textindent);

// Starts the next row, `indent` columns in, where the item `next` would run past the edge of the screen or start past
// `lastcolumn`; never a row with nothing before it but its indent. Whether it did.
bool breakbefore(Writer& out, std::string_view next, const Breaks& breaks = {});
// Starts the next row, as `breakbefore` does, where the cursor has passed `lastcolumn`: a list ends its row there.
bool breakpast(Writer& out, const Breaks& breaks);
// Writes a piece of a line or, where it would run past the edge of the screen, starts the next line with it, indented.
// The line breaks at the blank that leads the piece.
void writewrapping(Writer& out, std::string_view piece, int indent = 0);
// Writes a text that holds names, breaking it at the blank before a word that would run past the edge of the screen;
// the rest goes on `indent` columns in. Blanks that end the text at the edge are left off, and a word that no row can
// hold is left whole.
void writewrapped(Writer& out, std::string_view text, int indent = textindent);
// The first items of a list whose items each end in `separator`, as many as `room` columns hold; the separator of the
// last may be cut. Empty where not even the first fits.
std::string_view itemsthatfit(std::string_view list, std::string_view separator, int room);
// Ends the line left open, if there is one: a row filled to the edge of the screen has moved on by itself.
void endopenline(Writer& out);

// The rows of the screen below the cursor's, and those of a cleared screen below its first.
int rowsleft(const Screen& screen);
inline constexpr int rowsbelowtop = Console::height - 1;
// Ends a line left open; an empty one is ended too where the `below` rows that follow still have room under it, and
// so is left empty above them.
void emptylinebefore(Screen& screen, int below);

}  // namespace stargen
