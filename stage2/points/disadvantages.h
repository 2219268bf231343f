#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Asks how many points of personal disadvantages the character has. The sub-race screen or the free build pays them.
void askdisadvantages(Character& c, Dialogue& ask);

// Lets a character who is short of points for traits take more disadvantages. False when the offer is declined.
bool offerhandicaps(Character& c, Dialogue& ask);

}  // namespace stargen::stage2
