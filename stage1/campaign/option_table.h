// The campaign options by their numbers: how each reads, how it is changed, and its byte in the settings file.
#pragma once

#include <string>
#include <utility>

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

inline constexpr int noptions = 28;
// Random answers on the options screen leave the last six options alone. Most of its menus draw from the same numbers.
inline constexpr std::pair optiondraws{0, 22};

std::string optiontext(const Character& c, int option);
void changeoption(Character& c, int option, Dialogue& ask);

int encodeoption(const Character& c, int option);
// The options are decoded in their order, into the defaults. A byte that its option is never written as leaves that
// option as it was; it is no error.
void decodeoption(Character& c, int option, int byte);

}  // namespace stargen::stage1
