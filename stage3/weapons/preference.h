#pragma once

#include <optional>

#include "core/rules/weapon_groups.h"
#include "core/screens/dialogue.h"

namespace stargen::stage3 {

// Asks a weaponmaster for its kind of weapon; nobody else has one. There is no result after "x".
std::optional<Preference> weaponmasterpreference(const Character& c, Dialogue& ask);

}  // namespace stargen::stage3
