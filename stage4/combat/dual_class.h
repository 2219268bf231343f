#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// Which classes a dual-class character may use at the current level, and what would cost experience. The advancing
// and the suspended classes must be those of that level.
void dualclasspenalties(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
