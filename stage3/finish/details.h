#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Lets the user change the finished character's looks and measures.
void changedetails(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
