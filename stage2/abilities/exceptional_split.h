#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Splits the Strength of one who may have a percentile. Between 17 and 19 a point is worth ten per cent.
void exceptionalsplit(Character& c, Dialogue& ask);

}  // namespace stargen::stage2
