#pragma once

#include "core/screens/screen.h"
#include "core/state/character.h"

namespace stargen {

// The finished character on one screen.
void showsummary(const Character& c, Screen& screen);

}  // namespace stargen
