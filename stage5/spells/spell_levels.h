#pragma once

#include <string_view>

#include "core/rules/spells_per_day.h"

namespace stargen::stage5 {

// The highest spell level whose list goes on the sheet; 0 for none.
int lastlistedlevel(const Character& c, castercode caster);

// The spells of one level that the character has each day at present.
int dailyspells(const Character& c, castercode caster, int spelllevel);

}  // namespace stargen::stage5
