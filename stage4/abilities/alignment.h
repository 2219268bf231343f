#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The duties of the alignment and, for a player's character, the temper that goes with it.
void alignmentnotes(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
