#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// A block of notes for every class that the character has or will have.
void classnotes(Character& c, Writer& sheet);

}  // namespace stargen::stage4
