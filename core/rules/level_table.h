#pragma once

#include "core/base/dice.h"
#include "core/state/character.h"

namespace stargen {

// Builds the table of every experience total at which the character gains a level, with its label, hit points and
// THAC0, rolling all hit dice anew. The class flags and `levellimits` come first. It leaves the group levels of the
// last row, and the maxima at 30 with unlimited advancement.
void leveltable(Character& c, Dice& dice);

}  // namespace stargen
