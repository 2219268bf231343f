#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The clergy text: the kind of minister, the sect with its concerns and its two spells, and its rules on weapons.
void sectconcerns(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
