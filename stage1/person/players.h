#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

void getrefereename(Character& c, Dialogue& ask);

// A player character, with its player's name, or a non-player character.
void pcornpc(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
