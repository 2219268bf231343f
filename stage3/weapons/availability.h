#pragma once

#include "core/state/character.h"

namespace stargen::stage3 {

// Which weapons can be had: those of the era, and some for which the character has a bonus.
void weaponavailability(Character& c);

// Nobody stays proficient with a weapon that cannot be had. The unarmed styles are no weapons of an era: once
// granted, they stay.
void dropunavailableweapons(Character& c);

// Boxing and Wrestling, and in the Orient Martial Arts, come free to all but a weaponmaster.
void grantunarmedstyles(Character& c);

}  // namespace stargen::stage3
