#pragma once

#include "core/base/dice.h"
#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The undead power Psi Wild Talent gives a wild talent like any other, though it is no trait that was bought.
inline bool haswildtalentorpower(const Character& c) { return c.haswildtalent || c.udpsiwildtalent; }

// A psionicist's introduction, with psionic strength and level limit.
void psionicistnotes(const Character& c, Writer& sheet, Dice& dice);
// A psionicist's disciplines, modes, mental THAC0 and the powers of each level.
void psionicpowers(const Character& c, Writer& sheet);

void sheetpsionicmodes(const Character& c, Writer& sheet);
void mentalac(const Character& c, Writer& sheet);
// The mental THAC0 of a wild talent at each level.
void mthacotable(const Character& c, Writer& sheet);
// The psionic strength at each level, rolled anew for every sheet.
void pspprogression(const Character& c, Writer& sheet, Dice& dice);

}  // namespace stargen::stage4
