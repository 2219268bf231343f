// The pieces of a character that many screens show.
#pragma once

#include <string>

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen {

// Two to five lines, more where the class line has to break; none until the character has an alignment.
void showheader(const Character& c, Writer& screen);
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

}  // namespace stargen
