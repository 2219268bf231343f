// The pieces of a character that many screens show.
#pragma once

#include <string>

#include "core/screens/screen.h"
#include "core/state/character.h"

namespace stargen {

// Two to five lines, more where the class line has to break; none until the character has an alignment.
void showheader(const Character& c, Screen& screen);
// What stands before the class of a wizard of Krynn.
std::string_view orderword(const Character& c);
// The class or, joined by "/", the classes of a dual-class career.
std::string classtext(const Character& c);

// The six scores, with their halves if the campaign uses them.
void showabilities(const Character& c, Writer& out);
// The same under other labels: for each score its own and those of its two halves.
using ScoreLabels = std::string_view[6][3];
void showscores(const Character& c, Writer& out, const ScoreLabels& labels);
// What follows a Strength of 18: "/01" to "/00", or three blanks without a percentile.
std::string percentiletext(int percentile);

// The line of one thief skill. The labels are 18 characters long.
void showthiefskill(Writer& out, std::string_view label, int percent);

// Writes a piece of a line or, where it would run past the edge of the screen, starts the next line with it, indented.
// The line breaks at the blank that leads the piece.
void writewrapping(Screen& screen, std::string_view piece, int indent = 0);

// Writes a text that holds names, breaking it at the blank before a word that would run past the edge of the screen;
// the rest goes on `indent` columns in. Blanks that end the text at the edge are left off, and a word that no row can
// hold is left whole.
void writewrapped(Screen& screen, std::string_view text, int indent = 2);

// Blanks the rest of the row and goes on in column 16 of the next, for a list that runs over.
void clearrestofline(Screen& screen);

}  // namespace stargen
