#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// How many spirits serve a shaman, or one who bought a shaman's powers.
void spirittable(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
