#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The disadvantages, and the advantages of wizards and priests, whose details the player settles with the referee.
void disadvantages(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
