#pragma once

#include <optional>
#include <string_view>

#include "core/state/character.h"

namespace stargen::stage2 {

// The words that recommend a sphere, if it suits the character's concerns, its alignment or its purse.
std::optional<std::string_view> sphereadvice(const Character& c, spherecode sphere, int points);

}  // namespace stargen::stage2
