// The spheres and schools open to a character, as a review lists them. A dual-class character's are indented further.
#pragma once

#include "core/screens/screen.h"
#include "core/state/character.h"

namespace stargen::stage2 {

void showpriestspheres(const Character& c, Screen& screen);
void showrangerspheres(const Character& c, Screen& screen);
// Nothing for a character who has no use for schools.
void showschools(const Character& c, Screen& screen);

}  // namespace stargen::stage2
