#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// Whether a weapon of specialisation or expertise gives more attacks than the class alone.
bool hasspecialistrates(const Character& c);

// The attacks with weapons and with the mind, at the current group levels.
void attacksperround(const Character& c, Writer& sheet);

// Whether the rates change after this level.
bool endsrateband(int level);

}  // namespace stargen::stage4
