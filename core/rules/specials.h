// The catalogue of special abilities: what each is called, and where a character holds it.
#pragma once

#include <string>
#include <string_view>

#include "core/rules/restrictions.h"
#include "core/rules/traits.h"
#include "core/state/character.h"
#include "core/state/codes/specials.h"

namespace stargen {

// Many specials have a racial and a class twin. The others are one and the same, however they were bought.
enum class Bought { WithClass, WithRace };

// The plain name, and the name as it reads for this character: a kender's sling is a hoopak.
std::string_view specialname(specialcode special);
std::string_view specialname(const Character& c, specialcode special, Bought as);

// `hasspecial(c, specialcode::Contact)`; also for the specials that have no flag by name.
bool hasspecial(const Character& c, specialcode special, Bought as = Bought::WithClass);
// Grants a special, free of charge.
void applyability(Character& c, specialcode special, Bought as = Bought::WithClass);

// Four specials can be bought again and again, and each step moves a number: the saving throw bonus, the base THACO,
// and the levels of a minor priest and a minor wizard.
bool hassteps(specialcode special);
// The number after one more step. There is no step below 0.
int nextstep(const Character& c, specialcode special);
inline bool hasnextstep(const Character& c, specialcode special) { return nextstep(c, special) >= 0; }
// Does nothing for any other special.
void takestep(Character& c, specialcode special);

// A class ability with the number it has reached, as the list of one dual-class phase has it: "Base THACO 18".
std::string phaselabel(const Character& c, specialcode special);
// As the list of all class abilities has it: under a name that does not vary, and Infravision with its range.
// `plus` is what stands before the saving throw bonus.
std::string heldlabel(const Character& c, specialcode special, std::string_view plus);

}  // namespace stargen
