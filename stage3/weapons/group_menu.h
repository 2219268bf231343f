#pragma once

#include "core/screens/dialogue.h"
#include "stage3/weapons/purchase.h"

namespace stargen::stage3 {

// Sells whole groups of weapons. "x" leaves only this menu.
void weapongroups(Character& c, Dialogue& ask, WeaponPurchase& purchase);

}  // namespace stargen::stage3
