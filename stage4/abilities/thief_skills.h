// The percentage skills of thieves, bards and rangers.
#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

void sheetthiefskills(const Character& c, Writer& sheet);
void bardnotes(const Character& c, Writer& sheet);

// Also gives the character the ranger's Move Silently and Hide in Shadows of the current level.
void rangernotes(Character& c, Writer& sheet);
void rangerhidemovetable(const Character& c, Writer& sheet);

// The skills that a character of another class has bought; nothing if there are none.
void otherthiefskills(const Character& c, Writer& sheet);

void climbingtable(Writer& sheet);

}  // namespace stargen::stage4
