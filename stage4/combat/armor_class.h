#pragma once

#include <string>

#include "core/state/character.h"

namespace stargen::stage4 {

// What follows an armour class: in brackets, the class against an attack from behind.
std::string frombehind(const Character& c);

// The armour and shield that the armour class stands for, in square brackets; nothing where that is not plain.
std::string_view usualarmor(const Character& c);

// Whether plate mail is made of bronze in this milieu.
bool bronzeplate(const Character& c);

}  // namespace stargen::stage4
