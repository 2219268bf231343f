// The proficiency phases, in the order in which they run. They share nothing but the character: `proflisted` tells
// the raising phase what the purchase menu has shown. After "x" a phase leaves `goback` set, and the caller restores
// the character.
#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

void chooseproficiencies(Character& c, Dialogue& ask);
// Names the languages, instruments, mounts and so on that were bought. There is no going back from it.
void choosespecifics(Character& c, Dialogue& ask);
void augmentyourproficiencies(Character& c, Dialogue& ask);

void choosehiproficiencies(Character& c, Dialogue& ask);
void augmentyourhiproficiencies(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
