#pragma once

#include <vector>

#include "core/screens/dialogue.h"
#include "stage1/scores/scores.h"

namespace stargen::stage1 {

using Rolls = std::vector<int>;

// Six scores by any method that gives them before race and class. The methods that place rolls leave them in `rolls`,
// and place them again instead of rolling if they find them there.
Scores generatescores(dicecode method, Rolls& rolls, Dialogue& ask);

}  // namespace stargen::stage1
