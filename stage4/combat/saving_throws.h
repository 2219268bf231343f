#pragma once

#include "core/handoff/template_writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The five saving throws at every row of the level table, and all that modifies them.
void savingthrows(const Character& c, TemplateWriter& sheet);

}  // namespace stargen::stage4
