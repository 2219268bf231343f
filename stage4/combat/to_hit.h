#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// For each kind of attack, the rolls that hit fifteen armour classes at the current row of the level table.
void tohittable(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
