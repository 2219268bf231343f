#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// A table of spells per day for each class that casts, then those for turning the undead and for a shaman's spirits.
// The maxima of a dual-class character must be those that `computelevels` leaves.
void spellsandturning(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
