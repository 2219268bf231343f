#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The experience, level, hit points and THAC0 of every row of the level table, and what Fitness did to the hit points.
void progressiontable(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
