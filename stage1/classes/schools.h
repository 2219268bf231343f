// Specialist wizards.
#pragma once

#include "core/screens/dialogue.h"
#include "stage1/scores/scores.h"

namespace stargen::stage1 {

// What a school asks of a cleric-magician, and of scores rolled after the class.
Scores schoolminimums(schoolcode school);

// Lets the magician in a combination take a school, among those whose own classes are `allowed`.
void askspecialist(Character& c, const ClassSet& allowed, Dialogue& ask);

// Puts the character's specialty into its title and into the names of the combinations.
void namespecialist(Character& c);

}  // namespace stargen::stage1
