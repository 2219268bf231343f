// Most of a sheet is lists of lines, each for the characters that meet its condition.
#pragma once

#include <span>

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

struct Note {
    Condition when;
    std::string_view text;
    std::string (*ending)(const Character&) = nullptr;
};

// The rest of a line that depends on the character: `{WHEN(c.udregeneration > 0), "Regenerate ", THEN(...)}`.
#define THEN(...) [](const Character& c) { return concat(__VA_ARGS__); }

// What begins the items of a list.
inline constexpr std::string_view listbullet = "  -- ";

// Writes the notes that hold, in their order. An indented note continues the one before it and gets no bullet.
void writenotes(const Character& c, Writer& sheet, std::span<const Note> notes, std::string_view bullet = "");

void emptylines(Writer& sheet, int count);

}  // namespace stargen::stage4
