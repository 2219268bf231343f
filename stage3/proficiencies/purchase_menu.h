#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Sells proficiencies, at the prices in `profcost`, until the user has enough. "x" leaves `goback` set.
void sellproficiencies(Character& c, Dialogue& ask, const ProfSet& recommended);

}  // namespace stargen::stage3
