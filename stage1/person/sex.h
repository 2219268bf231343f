#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// Asks for the sex where the race leaves a choice. A Bariaur's scores depend on it.
void choosesex(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
