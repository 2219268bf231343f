#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Grants each class of the character its points and offers its package. An "x" at the last review leaves `goback` set.
void classpackages(Character& c, Dialogue& ask);

// The second grant of a non-adventurer, meant for proficiencies.
void nonadventurerbonus(Character& c, Dialogue& ask);

}  // namespace stargen::stage2
