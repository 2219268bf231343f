#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage5 {

// The fear, horror and madness checks for every row of the level table, and what has modified them.
void ravenloftchecks(const Character& c, Writer& sheet);

}  // namespace stargen::stage5
