#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Pools the points of race, class, disadvantages and levels, and sells everything against the one pool. It stops at
// the first "x", with `goback` set; the caller then starts again from its copy of the character.
void freebuild(Character& c, Dialogue& ask);

}  // namespace stargen::stage2
