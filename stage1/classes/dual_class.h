#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// The classes that may follow the character's career so far.
ClassSet dualclassavailability(const Character& c);

// Lets a human plan up to three further classes, and the level at which each one before them is left.
void dualclass(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
