// The spheres and schools open to a character, as a review lists them. A dual-class character's are indented further.
#pragma once

#include "core/screens/screen.h"
#include "core/state/character.h"

namespace stargen::stage2 {

void showpriestspheres(const Character& c, Writer& out);
void showrangerspheres(const Character& c, Writer& out);
// Nothing for a character who has no use for schools.
void showschools(const Character& c, Writer& out);

}  // namespace stargen::stage2
