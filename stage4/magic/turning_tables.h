#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The rolls to turn or recruit the undead, for one who can.
void undeadtables(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
