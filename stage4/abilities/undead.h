#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// What it means to be undead, with the powers and weaknesses of this one.
void undeadplayer(const Character& c, Writer& sheet);

// What undeath has done to the character's looks.
void undeadlooks(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
