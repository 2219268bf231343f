#pragma once

#include "core/base/dice.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Decides whether a character who is no psionicist has a wild psionic talent.
void wildtalentroll(Character& c, Dice& dice);

}  // namespace stargen::stage2
