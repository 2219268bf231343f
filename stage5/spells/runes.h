#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage5 {

// What a runecaster has in place of a spellbook.
void runelist(const Character& c, Writer& sheet);

}  // namespace stargen::stage5
