#pragma once

#include "core/screens/program.h"

namespace stargen::stage3 {

// STARGEN3: finishes each character, from its weapons to its name.
void stagethreemain(Machine& machine);

}  // namespace stargen::stage3
