#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Sells weapon groups, single weapons, designations and fighting styles. After "x" it leaves `goback` set, and the
// caller restores the character.
void chooseweapons(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
