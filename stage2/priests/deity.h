#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Gives a priest, paladin or ranger a god of Krynn, a named sect or a focus. A focus that is already in `focus` or
// `focuscopy` is only confirmed. "x" is no way out, and `goback` is left alone or cleared.
void choosedeity(Character& c, Dialogue& ask);

// Grants the area of concern in `focus` with its cheap proficiencies, unless a named sect has been accepted.
void deitygrants(Character& c);

}  // namespace stargen::stage2
