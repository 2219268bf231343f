#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// One of the Planescape factions that the alignment and the class allow.
void choosefaction(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
