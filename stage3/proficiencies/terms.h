// What each proficiency costs a character, and how good the character is at it.
#pragma once

#include "core/state/character.h"

namespace stargen::stage3 {

// Sets the price, the rating and the modifier of every proficiency. A recommended one is a point cheaper.
void priceproficiencies(Character& c, const ProfSet& recommended);

// The proficiencies for which the character has a talent: those with the best modifiers, if these are good enough.
ProfSet talents(const Character& c);

}  // namespace stargen::stage3
