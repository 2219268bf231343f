#pragma once

#include "core/state/character.h"

namespace stargen {

// Clears the focus and, unless the priest is off-world clergy, every area of concern.
void resetdeitypowers(Character& c);

// Clears the class groups, the sub-classes and the specialty.
void clearclassflags(Character& c);

}  // namespace stargen
