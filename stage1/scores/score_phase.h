#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

void choosedicemethod(Character& c, Dialogue& ask);

// Generates scores until the user accepts a set that some race can take. When race and class come first, the scores
// stay at 0.
void rollabilities(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
