#pragma once

#include <initializer_list>

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// Begins the line on how far the race lets the character rise; the caller adds the class and the level.
void canriseto(const Character& c, Writer& sheet);

// Ends the notes on a class: with the limit that the race sets and the scores that raised it, if any, and an empty
// line. A human has no limit.
void levellimit(const Character& c, Writer& sheet, std::string_view kind, int maximum,
                std::initializer_list<std::string_view> bonuses = {});

// A prime requisite above this raises the limit.
inline constexpr int ordinaryscore = 13;

}  // namespace stargen::stage4
