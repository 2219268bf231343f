#pragma once

#include "core/screens/dialogue.h"
#include "stage3/weapons/purchase.h"

namespace stargen::stage3 {

// Whether enough points are left for the designations and all that follows them.
bool candesignate(const Character& c);

// Sells a weapon of choice, of expertise or of specialization, and asks a sharpshooter or a gladiator for the weapon
// of its kit. "x" leaves only the screen at which it is typed.
void designateweapons(Character& c, Dialogue& ask, WeaponPurchase& purchase);

}  // namespace stargen::stage3
