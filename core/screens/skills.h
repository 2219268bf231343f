// The proficiencies and high-level skills as running lists.
#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen {

// With their ratings, for the summary.
void showotherskills(const Character& c, Writer& screen);
void showhiproficiencies(const Character& c, Writer& screen);

// Without ratings, for the review of what has just been bought.
void listotherskills(const Character& c, Writer& screen);
void listhiproficiencies(const Character& c, Writer& screen);

}  // namespace stargen
