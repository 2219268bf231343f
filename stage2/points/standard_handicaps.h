#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Gives names to the disadvantage points and leaves the rest in `extradisadv`. No character points change hands. A
// character who already has a standard handicap is not asked again.
void standardhandicaps(Character& c, Dialogue& ask);

}  // namespace stargen::stage2
