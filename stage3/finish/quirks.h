#pragma once

#include <string>
#include <string_view>

#include "core/base/dice.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// One roll on the table of quirks: a personality line, or nothing if the roll has none that fits the character.
std::string drawquirk(const Character& c, Dice& dice);

// "his", "her" or "its".
std::string_view possessive(const Character& c);

}  // namespace stargen::stage3
