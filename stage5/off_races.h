#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage5 {

// The abilities and limits of a race from beyond the common six.
void offraces(const Character& c, Writer& sheet);

}  // namespace stargen::stage5
