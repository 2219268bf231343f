/*
 * Tracks the specials and restrictions taken in one purchase and ties them to a dual-class phase
 * once the review accepts them. A pick goes to the character at once and into `purchase.picks`;
 * confirmpicks then stamps `classslot` on each noted pick, and confirmedpicks rebuilds the sets
 * from those stamps, so it can answer only for phases already confirmed.
 */
#include "stage2/specials/purchase.h"

namespace stargen::stage2 {

void pickspecial(Character& c, Purchase& purchase, specialcode special) {
    applyability(c, special, purchase.as);
    // Racial picks are applied but not noted, so confirmpicks never gives them a slot.
    if (purchase.as == Bought::WithClass) purchase.picks.specials.add(special);
}

void pickhandicap(Character& c, Purchase& purchase, handicapcode restriction) {
    applyhandicap(c, restriction);
    purchase.picks.restrictions.add(restriction);
}

void confirmpicks(Character& c, const Purchase& purchase) {
    for (const specialcode special : every<specialcode>) {
        if (purchase.picks.specials.has(special)) c.specialslot[number(special)] = purchase.classslot;
    }
    for (const handicapcode restriction : every<handicapcode>) {
        // The slot is written only for noted picks, so the stamps of earlier phases stay as they
        // are for every other code.
        if (purchase.picks.restrictions.has(restriction)) c.handicapslot[restriction] = purchase.classslot;
    }
}

Picks confirmedpicks(const Character& c, int classslot) {
    Picks picks;
    for (const specialcode special : every<specialcode>) {
        // Meant for a slot of 1 or more: with 0 this would match each code that has no phase at
        // all.
        if (c.specialslot[number(special)] == classslot) picks.specials.add(special);
    }
    for (const handicapcode restriction : every<handicapcode>) {
        if (c.handicapslot[restriction] == classslot) picks.restrictions.add(restriction);
    }
    return picks;
}

}  // namespace stargen::stage2
