#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// Each proficiency or high-level skill with its rating, and how far that may still rise.
void nonweaponprofs(const Character& c, Writer& sheet);
void hiskillssheet(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
