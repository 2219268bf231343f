// The catalogue of special abilities: what each is called, and where a character holds it.
#pragma once

#include <string_view>

#include "core/rules/restrictions.h"
#include "core/rules/traits.h"
#include "core/state/character.h"
#include "core/state/codes/specials.h"

namespace stargen {

// Many specials have a racial and a class twin. The others are one and the same, however they were bought.
enum class Bought { WithClass, WithRace };

inline constexpr std::string_view specialistsavesname = "Specialist Saving Throw Bonus";

// The plain name, and the name as it reads for this character: a kender's sling is a hoopak.
std::string_view specialname(specialcode special);
std::string_view specialname(const Character& c, specialcode special, Bought as);

// `hasspecial(c, specialcode::Contact)`; also for the specials that have no flag by name.
bool hasspecial(const Character& c, specialcode special, Bought as = Bought::WithClass);
// Grants a special, free of charge.
void applyability(Character& c, specialcode special, Bought as = Bought::WithClass);

}  // namespace stargen
