// The screens that end a purchase. Each is false when the user answers "N" and wants to choose again. An "x" is no
// "N": it gives true and leaves `goback` set.
#pragma once

#include "core/screens/dialogue.h"
#include "stage2/specials/purchase.h"

namespace stargen::stage2 {

// Confirms the picks unless it is false.
bool showabilitiesbought(Character& c, Dialogue& ask, const Purchase& purchase);
bool showtraits(const Character& c, Dialogue& ask);

}  // namespace stargen::stage2
