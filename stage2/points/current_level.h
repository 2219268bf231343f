#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Asks for the character's row of the level table, and for the points earned on the way there. An undead brings its
// level with it, in `level`, and a non-adventurer has only the first.
void levelandpoints(Character& c, Dialogue& ask);

}  // namespace stargen::stage2
