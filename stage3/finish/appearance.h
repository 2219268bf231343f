#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Describes the character. A race with looks of its own is drawn again until the user accepts the description.
void rollappearance(Character& c, Dialogue& ask);

// Lets the user choose a kindred, or a colouring with curls and beard, unless a description has been accepted.
void chooseappearance(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
