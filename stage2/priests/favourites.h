// The areas of concern that a race, a wizard's specialty or a faction favours. Named sects know no favourites.
#pragma once

#include "core/state/character.h"

namespace stargen::stage2 {

FocusSet racefavourites(const Character& c);
FocusSet specialtyfavourites(const Character& c);
FocusSet factionfavourites(const Character& c);

// Elves and half-elves of certain specialties cannot serve the gods of their race, only those of their school.
bool racepantheonlocked(const Character& c);

}  // namespace stargen::stage2
