#pragma once

#include "core/screens/program.h"

namespace stargen::stage1 {

// STARGEN1: creates characters, from the campaign's options to the alignment.
void stageonemain(Machine& machine);

}  // namespace stargen::stage1
