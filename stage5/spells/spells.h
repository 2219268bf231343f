#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage5 {

// The spell lists of every kind of caster that the character is, and a priest's power over the undead.
void spells(Character c, Writer& sheet);

}  // namespace stargen::stage5
