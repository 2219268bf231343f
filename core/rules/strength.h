// What Muscle lifts and Stamina carries.
#pragma once

#include "core/state/character.h"

namespace stargen {

// Sets `maxpresslb` from Muscle.
void maxpress(Character& c);

// Sets `weightallow` from Stamina, and bars armour and shield to one too weak for them. A half that is not 18 loses
// its percentile.
void weightallowance(Character& c);

}  // namespace stargen
