#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The weapon bonuses, fighting styles and masteries, and then `weaponprofs`.
void weaponmastery(Character& c, Writer& sheet);

}  // namespace stargen::stage4
