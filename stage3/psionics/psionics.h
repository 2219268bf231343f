#pragma once

#include <optional>

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Whether the psionicists of this run get the powers of all their levels at once; empty until it has been asked.
using PsionicPreference = std::optional<bool>;

// Gives a psionicist disciplines, modes, sciences and devotions, level by level. "x" also forgets the preference.
void choosepsionics(Character& c, Dialogue& ask, PsionicPreference& preference);

// The attack and defense modes of a psionicist or a wild talent.
void psionicmodes(Character& c, Dialogue& ask);

}  // namespace stargen::stage3
