// Text is code page 437 inside the programs and in every file, and UTF-8 only at the terminal and in file names.
#pragma once

#include <string>
#include <string_view>

namespace stargen {

std::string toutf8(std::string_view text);

// A character with no place in the code page becomes `unknown`; control characters are dropped.
std::string fromutf8(std::string_view utf8, char unknown = '?');

// What the console reads for a typed character that has no place in the code page. No typed character is read as it,
// since control characters are dropped.
inline constexpr char foreignmark = '\x1A';

// The symbols that screens and sheets use.
namespace cp437 {
inline constexpr char downarrow = '\x19';    // ↓
inline constexpr char half = '\xAB';         // ½
inline constexpr char quarter = '\xAC';      // ¼
inline constexpr char leftangles = '\xAE';   // «
inline constexpr char rightangles = '\xAF';  // »
inline constexpr char bar = '\xB3';          // │
inline constexpr char doublebar = '\xBA';    // ║
inline constexpr char cross = '\xC5';        // ┼
}  // namespace cp437

}  // namespace stargen
