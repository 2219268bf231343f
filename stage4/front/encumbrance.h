#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// Movement and armour class under each load, the swimming speed, and the notes on what went into them.
void encumbrance(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
