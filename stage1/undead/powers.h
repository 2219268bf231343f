#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// Sells an undead its special powers. The points that it does not spend go on to the later stages.
void undeadpowers(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
