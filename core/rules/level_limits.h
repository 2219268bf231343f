#pragma once

#include "core/state/character.h"

namespace stargen {

// Sets the five group maxima from the race, the setting and the prime requisites: 0 closes a group, and 30 or more is
// no limit. A non-adventurer's stay as they are.
void levellimits(Character& c);

// The highest level that the tables of a group show: its maximum, or 30 with unlimited advancement, and never more.
int toplevelof(const Character& c, levelgroup group);

}  // namespace stargen
