#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage5 {

// The philosophy, bonus and penalty of a planar faction.
void factions(const Character& c, Writer& sheet);

}  // namespace stargen::stage5
