#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// Whether a character of a Planescape campaign is a planar, a prime or a clueless prime.
void planarorprime(Character& c, Dialogue& ask);

// A planar's home plane.
void chooseplane(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
