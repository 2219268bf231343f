#pragma once

#include "core/rules/class_flags.h"

namespace stargen {

// The classes whose phase is advanced in no armour and with no shield, whatever the earlier phases allow. A
// chronomancer's phase wears none either, but its armour class is left to its class limits, which keep a hide.
inline constexpr ClassSet armorlessclasses =
    specialistwizards | ClassSet{classcode::Magician, classcode::Bard, classcode::Monk, classcode::Arcanist};

// Sets `racialac`, the armour limits that follow from the class, and `armorclass` with the best armour and shield that
// they allow. For a dual-class character that is the armour of the class being advanced at `level`.
void naturalac(Character& c);

}  // namespace stargen
