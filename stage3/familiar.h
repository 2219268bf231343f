#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Asks a character who can call a familiar whether it has one, and settles its kind and its wild talent.
void askfamiliar(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
