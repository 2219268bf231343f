#pragma once

#include "core/base/dice.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Rolls the height, and sets the bounds within which it may later be changed.
void rollheight(Character& c, Dice& dice);

}  // namespace stargen::stage2
