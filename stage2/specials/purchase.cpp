#include "stage2/specials/purchase.h"

namespace stargen::stage2 {

void pickspecial(Character& c, Purchase& purchase, specialcode special) {
    applyability(c, special, purchase.as);
    if (purchase.as == Bought::WithClass) purchase.specialpicked.add(special);
}

void pickhandicap(Character& c, Purchase& purchase, handicapcode restriction) {
    applyhandicap(c, restriction);
    purchase.handicappicked.add(restriction);
}

void confirmpicks(Character& c, const Purchase& purchase) {
    for (const specialcode special : every<specialcode>) {
        if (purchase.specialpicked.has(special)) c.specialslot[number(special)] = purchase.classslot;
    }
    for (const handicapcode restriction : every<handicapcode>) {
        if (purchase.handicappicked.has(restriction)) c.handicapslot[restriction] = purchase.classslot;
    }
}

}  // namespace stargen::stage2
