#pragma once

#include "core/screens/dialogue.h"
#include "stage3/weapons/purchase.h"

namespace stargen::stage3 {

// Sells proficiencies one weapon at a time. "x" leaves `goback` set.
void singleweapons(Character& c, Dialogue& ask, WeaponPurchase& purchase);

}  // namespace stargen::stage3
