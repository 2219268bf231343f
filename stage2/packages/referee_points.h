// Advantages and disadvantages that priests and wizards work out with the referee, and that count only as points.
// Each question is put only to a character of its calling.
#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage2 {

void priestdisadvantages(Character& c, Dialogue& ask);
void wizarddisadvantages(Character& c, Dialogue& ask);
void priestadvantages(Character& c, Dialogue& ask);
void wizardadvantages(Character& c, Dialogue& ask);

}  // namespace stargen::stage2
