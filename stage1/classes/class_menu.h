#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// The class, the questions that follow from it, and its flags. A character to whom no class is open goes back.
void chooseclass(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
