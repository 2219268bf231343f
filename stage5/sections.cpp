#include "stage5/sections.h"

namespace stargen::stage5 {

void writesection(markercode /*marker*/, Character& /*c*/, Writer& /*sheet*/) {}

}  // namespace stargen::stage5
