#pragma once

#include "core/state/character.h"
#include "stage4/equipment/outfit.h"

namespace stargen::stage4 {

// The best armour and shield that the character may use, in the character's size.
void armorchoice(const Character& c, Outfit& outfit);

}  // namespace stargen::stage4
