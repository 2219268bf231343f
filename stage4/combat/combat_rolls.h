#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The attacks and rolls to hit for the whole career, in ranges of levels that share them.
void combatrolls(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
