#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage5 {

// Each writes the chance to learn a spell and the wizard spells with their boxes. A short sheet has neither.
void spellbook(const Character& c, Writer& sheet);
void bardspells(const Character& c, Writer& sheet);

}  // namespace stargen::stage5
