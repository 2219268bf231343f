// The template that stage 4 writes and stage 5 turns into sheets: lines of text, one character after another. A line
// that begins with "/" is a possible page break and one that begins with a backslash a forced one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/base/array.h"

namespace stargen {

inline constexpr std::size_t templatewidth = 90;

// The lines at which stage 5 inserts a section of its own, and the last line of a character's template.
enum class markercode : std::uint8_t { OffRaces = 1, Spells, Factions, Ravenloft, End };
constexpr markercode lastcode(markercode) { return markercode::End; }

inline constexpr ByCode<markercode, std::string_view> markertext{
    "./OFF RACES GO HERE", "./SPELLS GO HERE", "./FACTIONS GO HERE", "./RAVENLOFT HERE", "./END CHARACTER SHEET",
};

// The end line must be the whole line; the others need only begin it.
constexpr std::optional<markercode> markerin(std::string_view line) {
    for (const markercode marker : every<markercode>) {
        if (marker == markercode::End ? line == markertext[marker] : line.starts_with(markertext[marker]))
            return marker;
    }
    return std::nullopt;
}

}  // namespace stargen
