#pragma once

#include "core/screens/program.h"

namespace stargen::stage2 {

// STARGEN2: earns and spends each character's points.
void stagetwomain(Machine& machine);

}  // namespace stargen::stage2
