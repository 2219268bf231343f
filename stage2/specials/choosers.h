// The three screens that trade character points. Only in a free build does "x" leave one of them: `goback` is then
// set, and the caller starts again from its copy of the character.
#pragma once

#include "core/screens/dialogue.h"
#include "stage2/specials/purchase.h"

namespace stargen::stage2 {

// Sells racial or class abilities.
void buyspecials(Character& c, Dialogue& ask, Purchase& purchase);
// Sells personal traits.
void buytraits(Character& c, Dialogue& ask);
// Offers the class restrictions, which earn points.
void choosehandicaps(Character& c, Dialogue& ask, Purchase& purchase);

}  // namespace stargen::stage2
