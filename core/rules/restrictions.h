// The catalogue of class restrictions, which earn character points.
#pragma once

#include <string_view>
#include <vector>

#include "core/state/character.h"

namespace stargen {

using RestrictionSet = CodeSet<handicapcode>;

std::string_view restrictionname(handicapcode restriction);

bool hasrestriction(const Character& c, handicapcode restriction);
// The restrictions in force, in the order in which they are listed.
std::vector<handicapcode> restrictionsheld(const Character& c);
// Imposes a restriction, without its points. One that gives up a school closes that school.
void applyhandicap(Character& c, handicapcode restriction);

}  // namespace stargen
