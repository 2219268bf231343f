// The proficiencies and high-level skills as running lists.
#pragma once

#include "core/screens/screen.h"
#include "core/state/character.h"

namespace stargen {

// With their ratings, for the summary.
void showotherskills(const Character& c, Screen& screen);
void showhiproficiencies(const Character& c, Screen& screen);

// Without ratings, for the review of what has just been bought.
void listotherskills(const Character& c, Screen& screen);
void listhiproficiencies(const Character& c, Screen& screen);

}  // namespace stargen
