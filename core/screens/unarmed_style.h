#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen {

// An Unarmed Combat Specialist knows all three unarmed styles, and is asked for the one to specialize in unless it
// has one already. Anyone else is asked nothing.
void chooseunarmedstyle(Character& c, Dialogue& ask);

}  // namespace stargen
