#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

// Pays out the race's points and the disadvantage points, and sells a sub-race and racial abilities for them. A race
// without a screen of its own gets neither. An "x" at the review leaves `goback` set.
void choosesubrace(Character& c, Dialogue& ask);

// The points that a race brings to a free build.
int freeracepoints(racecode race);

}  // namespace stargen::stage2
