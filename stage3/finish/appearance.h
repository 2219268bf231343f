#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Describes the character at random until a description is accepted.
void rollappearance(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
