#pragma once

#include <string>

#include "core/base/dice.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// An epithet that fits the character, other than the one in `charactertitle`.
std::string choosetitleword(const Character& c, Dice& dice);

}  // namespace stargen::stage3
