#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// The race, the questions that follow from it, and its changes to the scores.
void chooserace(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
