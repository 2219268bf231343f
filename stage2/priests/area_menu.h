#pragma once

#include <optional>

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

inline constexpr int maxsectareas = 4;

// Asks once for a focus; nothing if the answer names none of those listed.
std::optional<focuscode> askfocus(const Character& c, Dialogue& ask);

// Asks for the first to fourth area of a named sect; nothing if the player is done or no area is left.
std::optional<focuscode> asksectarea(const Character& c, Dialogue& ask, int pick);

}  // namespace stargen::stage2
