#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// An undead takes up to 20 points of weaknesses, and gains those points.
void undeadhandicaps(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
