#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// The last chance to change height, weight, age and appearance, asked below the summary on the screen.
void changedetails(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
