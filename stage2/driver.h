#pragma once

#include "core/screens/program.h"

namespace stargen::stage2 {

// All the phases for one character, by the book or as a free build.
void spendpoints(Character& c, Dialogue& ask);

// STARGEN2: earns and spends each character's points.
void stagetwomain(Machine& machine);

}  // namespace stargen::stage2
