#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Sells re-rolls of the hit dice, on a screen for each of the character's groups. A non-adventurer is given hit points
// by grade instead.
void rerollhitpoints(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
