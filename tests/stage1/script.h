// Scripted answers that may name a menu's entry instead of its number.
#pragma once

#include <string>
#include <vector>

#include "stage1/scores/scores.h"
#include "tests/support/rig.h"

namespace stargen::test {

using Lines = std::vector<std::string>;
using stage1::Scores;

// The answer "@Elf" is the number that stands before "Elf" on the screen.
void script(Rig& rig, const Lines& answers);

Lines operator+(Lines first, const Lines& second);

// A man with typed-in scores and no class yet.
Character rolled(const Scores& scores, racecode race = racecode::Human);

// Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma.
std::vector<int> scorelist(const Character& c);

// The screens at these answers, counted from 0, as one text.
std::string screensat(const Rig& rig, std::initializer_list<int> answers);

}  // namespace stargen::test
