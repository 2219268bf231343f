#pragma once

#include <string>

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The title block and who the character is, from the name down to the hit points.
void identitylines(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
