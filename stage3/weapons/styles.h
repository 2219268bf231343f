#pragma once

#include "core/screens/dialogue.h"
#include "stage3/weapons/purchase.h"

namespace stargen::stage3 {

// Sells armour and shield proficiency and the fighting styles. "x" leaves only the menu of styles.
void fightingstyles(Character& c, Dialogue& ask, const WeaponPurchase& purchase);

}  // namespace stargen::stage3
