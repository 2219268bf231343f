#pragma once

#include "core/screens/program.h"

namespace stargen::stage4 {

// STARGEN4: writes the template of each character's sheet.
void stagefourmain(Machine& machine);

}  // namespace stargen::stage4
