#pragma once

#include "core/screens/program.h"

namespace stargen::stage5 {

// STARGEN5: turns each template into a sheet file and, on request, a printout.
void stagefivemain(Machine& machine);

}  // namespace stargen::stage5
