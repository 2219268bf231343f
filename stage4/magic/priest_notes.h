#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The sect and its concerns, for anyone who casts priest spells; for a true priest also the limits of the class.
void priestnotes(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
