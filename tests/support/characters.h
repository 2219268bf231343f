#pragma once

#include <initializer_list>
#include <string_view>

#include "core/state/character.h"

namespace stargen::test {

// A lawful good male of the first level with every score and half at 12, no level limits, and the flags of his
// class. A fixed combination names its component classes as well.
Character makecharacter(racecode race, classcode charclass, std::initializer_list<classcode> components = {});

// A human with a dual-class career: each class with the levels spent in it, and 30 for the last.
Character makedualclass(std::initializer_list<std::pair<classcode, int>> phases);

// Names the character and gives it what every one has when it leaves stage 3: a player, an age, Common and looks.
Character named(Character c, std::string_view name);

// Gives the character a level table with four more hit points in each row, a row of it, an armour class and a body.
Character finished(Character c, int row = 1);

}  // namespace stargen::test
