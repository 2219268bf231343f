#pragma once

#include "core/state/character.h"

namespace stargen::stage3 {

// The proficiencies that suit the character's sect, class or kit.
ProfSet markrecommended(const Character& c);

}  // namespace stargen::stage3
