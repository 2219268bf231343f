#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// An outfit with its weight, and the adventure log. A non-adventurer gets neither.
void recommendedequipment(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
