#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// The outward signs of undeath.
void undeadlooks(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
