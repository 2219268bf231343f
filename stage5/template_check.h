#pragma once

#include "platform/disk.h"

namespace stargen::stage5 {

// Makes sure, before any sheet is written, that each template of the file is that of its character of the set: one
// made before the set, or out of step with it, is run-time error 201. It checks the characters that read whole.
void checktemplates(Disk& disk);

}  // namespace stargen::stage5
