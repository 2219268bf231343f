#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Sells one more spell a day, at five points for each spell level, on a screen for each class that casts.
void dailybonusspells(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
