#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage5 {

// The rolls that a priest needs against the undead at the current level.
void turnundead(const Character& c, Writer& sheet);

}  // namespace stargen::stage5
