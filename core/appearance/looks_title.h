#pragma once

#include <optional>
#include <string>

#include "core/base/dice.h"
#include "core/state/character.h"

namespace stargen {

// Now and then, a title word made from the description, such as "Green-Eyed" or "Striped".
std::optional<std::string> appearancetitlewords(const Character& c, Dice& dice);

}  // namespace stargen
