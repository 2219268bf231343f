#pragma once

#include "core/state/character.h"

namespace stargen::stage3 {

// Sets `staminafactor`, the load that the character carries as a multiple of an ordinary one.
void abilityfactor(Character& c);

// Sets `damagetext`, what Muscle adds to the damage of a hand-held weapon.
void damageadjustment(Character& c);

}  // namespace stargen::stage3
