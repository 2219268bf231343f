#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage5 {

// Each writes the spheres of one kind of caster and, except on a short sheet, the spells that they open.
void clericspells(const Character& c, Writer& sheet);
void paladinspells(const Character& c, Writer& sheet);
void knightspells(const Character& c, Writer& sheet);
void rangerspells(const Character& c, Writer& sheet);

}  // namespace stargen::stage5
