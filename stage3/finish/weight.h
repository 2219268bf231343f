#pragma once

#include <optional>

#include "core/state/character.h"

namespace stargen::stage3 {

struct WeightRange {
    int low, high;
};

// The pounds that the rules book allows the race and sex; nothing for a race that it gives no weights.
std::optional<WeightRange> weightrange(const Character& c);

// Sets `weight` from the build and the Strength, unless one was typed in.
void figureweight(Character& c);

}  // namespace stargen::stage3
