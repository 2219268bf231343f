#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The weapons with their statistics, the groups, the penalties and the fighting styles. An undead belongs to no class
// group afterwards.
void weaponprofs(Character& c, Writer& sheet);

}  // namespace stargen::stage4
