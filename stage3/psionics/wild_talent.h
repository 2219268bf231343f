#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Draws a power until one is accepted. It is the familiar's, with a defense mode, when `familiarhastalent` is set.
void wildtalent(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
