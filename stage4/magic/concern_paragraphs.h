#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// What the clerics of each of the character's areas of concern are like.
void concernparagraphs(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
