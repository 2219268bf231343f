#pragma once

#include "core/base/dice.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Draws a familiar for any character who may come to call one, then the colouring and hair, then the age, which
// follows the character's place in the level table.
void rollage(Character& c, Dice& dice);

}  // namespace stargen::stage2
