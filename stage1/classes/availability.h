#pragma once

#include "core/state/character.h"

namespace stargen::stage1 {

// The classes that the race, the scores, the sex, the origin and the campaign allow.
ClassSet classavailability(const Character& c);

}  // namespace stargen::stage1
