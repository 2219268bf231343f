// The `coloring` of a human-like character: 0 is an albino, 1 to 14 run from fair to dark, 15 to 20 are ethnic types.
#pragma once

#include <string>
#include <string_view>

#include "core/appearance/colors.h"

namespace stargen {

inline constexpr int albino = 0, darkestcoloring = 14;
inline constexpr int asiatic = 15, mediterranean = 16, african = 20;

inline constexpr Array<std::string_view, asiatic, african> ethnictypes{"Asiatic",    "Mediterranean", "Arabian",
                                                                       "Amerindian", "Polynesian",    "African"};

// The ordinary words for the character's colouring and kind.
std::string humanhaircolor(const Palette& palette);
std::string_view humaneyecolor(const Character& c);
std::string_view humanskincolor(const Character& c);

// Draws `coloring` again from those found in the character's Ravenloft domain, if it has one.
void originlooks(Character& c, Dice& dice);

// Whether the character's race and domain allow it to choose this colouring.
bool coloringoffered(const Character& c, int coloring);

}  // namespace stargen
