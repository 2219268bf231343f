#pragma once

#include "core/base/writer.h"
#include "core/handoff/sheet_template.h"
#include "core/state/character.h"

namespace stargen::stage5 {

// Writes the section that belongs at a marker of the template.
void writesection(markercode marker, const Character& c, Writer& sheet);

}  // namespace stargen::stage5
