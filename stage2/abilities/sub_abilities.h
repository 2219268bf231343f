#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Settles an extraordinary Strength, then splits the six scores into their halves. "x" at the review sets `goback`.
void subabilities(Character& c, Dialogue& ask);

}  // namespace stargen::stage2
