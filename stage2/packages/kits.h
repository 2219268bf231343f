#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Offers the kits that suit the character. A kit costs nothing, and there is no way back from here.
void choosekit(Character& c, Dialogue& ask);

}  // namespace stargen::stage2
