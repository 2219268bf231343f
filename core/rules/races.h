#pragma once

#include "core/state/character.h"

namespace stargen {

// The highest level open to a race, built in or the campaign's own, in one of the four groups that the race table
// has; 0 when the group is closed to it.
int racemaximum(const Character& c, racecode race, levelgroup group);

}  // namespace stargen
