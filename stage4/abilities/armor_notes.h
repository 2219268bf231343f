#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// Why the character wears less than the best armour, or carries no shield.
void armornotes(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
