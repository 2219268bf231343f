#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Asks for the character's name and title.
void namecharacter(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
