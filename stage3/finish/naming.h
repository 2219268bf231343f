#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Asks for the name, the title, the four traits and the familiar's name, and ends "???". An empty name asks no more.
void namecharacter(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
