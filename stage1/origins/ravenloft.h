#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// A native of Ravenloft: a human's Vistani blood and tribe, and everyone's domain. The domain's era takes the place of
// the campaign's for this character.
void vistaniheritage(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
