#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// The starting languages, as far as Knowledge allows. Gray elves and some halflings name their own.
void languages(Character& c, Dialogue& ask);

}  // namespace stargen::stage2
