#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Alignment, race, sex and class on one line, or the class on the next where the line has no room for it.
void shortheader(const Character& c, Writer& out);

}  // namespace stargen::stage2
