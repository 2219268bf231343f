#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// What each class gains from level 20 on, for a character who can get that far.
void highlevelabilities(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
