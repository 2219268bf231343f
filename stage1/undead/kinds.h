#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// The kind of undead, its level and weaknesses, and the hit dice, attacks and armour that it buys with its points.
void undeadtype(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
