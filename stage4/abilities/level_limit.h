#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// Begins the line on how far the race lets the character rise; the caller adds the class and the level.
void canriseto(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
