// The description of a human-like character, which follows from `coloring`, `hairtype` and `hairgrowth`.
#pragma once

#include "core/appearance/description.h"

namespace stargen {

void typicallooks(Description& d);

// Draws the three codes afresh, and adds one oddity of the plane-touched.
void bizarrelooks(Description& d);

}  // namespace stargen
