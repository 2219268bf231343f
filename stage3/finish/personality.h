#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Gives the character its lines of personality and quirks.
void choosepersonality(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
