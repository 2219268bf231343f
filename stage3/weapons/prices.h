#pragma once

#include "stage3/weapons/purchase.h"

namespace stargen::stage3 {

void setprice(WeaponPrices& prices, const WeaponSet& weapons, std::optional<int> price);

// What a proficiency in each weapon costs, by class group and, for a priest, by sect.
WeaponPrices weaponprices(const Character& c);

// The weapons that cannot be bought singly, whatever their price.
WeaponSet excludedweapons(const Character& c, Preference preference);

}  // namespace stargen::stage3
