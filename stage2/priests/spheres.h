#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

enum class SphereMode {
    Priest,           // minor or major access for character points; also for an undead with Priest Spells
    RangerOrPaladin,  // whole spheres from a budget of their own
};

// "x" leaves with `goback` set in free build, and otherwise asks again.
void choosespheres(Character& c, Dialogue& ask, SphereMode mode);

}  // namespace stargen::stage2
