#pragma once

#include "core/state/character.h"

namespace stargen {

// Sets `racialac`, the armour limits that follow from the class, and `armorclass` with the best armour and shield that
// they allow. For a dual-class character that is the armour of the class being advanced at `level`.
void naturalac(Character& c);

}  // namespace stargen
