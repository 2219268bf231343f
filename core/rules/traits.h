// The catalogue of personal traits.
#pragma once

#include <string_view>

#include "core/state/character.h"

namespace stargen {

template <class T>
using ByTrait = Array<T, traitcode::Allure, traitcode::WildPsionicTalent>;

std::string_view traitname(traitcode trait);

// A wild talent counts only where the campaign sells it as a trait.
bool hastrait(const Character& c, traitcode trait);
void applytrait(Character& c, traitcode trait);

}  // namespace stargen
