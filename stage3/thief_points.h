#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Sets the thief skill percentages. A thief, a bard or a temporal raider then spreads its bonus points over them, and
// starts afresh for as long as it rejects the result.
void choosethiefskills(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
