#pragma once

#include <string>

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The whole template of a character as it was loaded, up to and including the end line.
std::string makesheet(Character& c, Dialogue& ask);

}  // namespace stargen::stage4
