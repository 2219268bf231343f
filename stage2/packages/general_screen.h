#pragma once

#include "stage2/packages/visit.h"

namespace stargen::stage2 {

// The package screen of the fixed combinations, and of the classes that have none of their own.
bool clericpackage(Visit& visit);

// The points of a non-adventurer's grade.
inline int gradepoints(const Character& c) { return 5 * number(c.npcgrade) + 5; }

}  // namespace stargen::stage2
