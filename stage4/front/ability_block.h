#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// What a high Balance adds both to the movement rate and against surprise.
int balancebonus(int balance);

// The scores with their halves, and magic resistance.
void abilityscores(const Character& c, Writer& sheet);

// All that follows from single sub-abilities, and the languages.
void strengthtable(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
