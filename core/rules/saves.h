// What the saving throws and the fear, horror and madness checks have in common.
#pragma once

#include <vector>

#include "core/state/character.h"

namespace stargen {

// The groups whose tables count at the current group levels: those of the class and of every dual-class phase, less
// any whose level is beyond a racial maximum in force. The level of a group that is listed may be 0.
std::vector<levelgroup> savegroups(const Character& c);

// What Willpower adds to a saving throw against mental attacks.
int abilitysavemod(const Character& c);

}  // namespace stargen
