// Which proficiencies a character is given, and which it is never offered.
#pragma once

#include <span>

#include "core/state/character.h"

namespace stargen::stage3 {

struct ProfRule {
    Condition when;
    ProfSet profs;
};

// The proficiencies of all the rules that hold.
ProfSet profsunder(std::span<const ProfRule> rules, const Character& c);

// Starts a pass with nothing bought, and with what comes free with a class, a sect, a domain, a tribe or a race.
void grantproficiencies(Character& c);

// What the era, the homeland, the body or the class puts out of reach.
ProfSet withheldproficiencies(const Character& c);

}  // namespace stargen::stage3
