#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Gives a Strength of 18 its percentile, if it is due one: bought, typed or rolled, as the scores were. The Strength
// may become 19 or 20 instead.
void extrastrength(Character& c, Dialogue& ask);

}  // namespace stargen::stage2
