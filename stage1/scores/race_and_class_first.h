#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// Rolls scores to suit a race and a class that are already chosen, until the user accepts them.
void raceclassfirstscores(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
