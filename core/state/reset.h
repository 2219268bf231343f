#pragma once

#include "core/state/character.h"

namespace stargen {

// Makes way for a new character. Only the campaign's options and its own races are kept.
void resetcharacter(Character& c);

// Gives the built-in races their names back.
void racenames(Character& c);

// Clears the focus and, unless the priest is off-world clergy, every area of concern.
void resetdeitypowers(Character& c);

// Clears the class groups, the sub-classes and the specialty.
void clearclassflags(Character& c);

}  // namespace stargen
