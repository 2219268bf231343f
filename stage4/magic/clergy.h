// The fixed texts on ministers and paladins.
#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// Which weapons the sect allows a paladin, a ranger or a fighting cleric.
void sectweaponnote(const Character& c, Writer& sheet);
// How a minister of the character's alignment regards the calling.
void ministerlines(const Character& c, Writer& sheet);
void paladinpowers(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
