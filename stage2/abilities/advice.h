// What the screen of a split says about its two halves. A pair is named by its first half.
#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// The scores that the character's classes and specials call for, and an empty line.
void subrequirements(const Character& c, subabilitycode first, Writer& out);

// Which half to favour, given the most that each can be, and an empty line.
void subadvice(const Character& c, subabilitycode first, int firstmost, int secondmost, Writer& out);

}  // namespace stargen::stage2
