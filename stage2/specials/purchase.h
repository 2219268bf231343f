#pragma once

#include "core/rules/specials.h"

namespace stargen::stage2 {

struct Picks {
    SpecialSet specials;
    RestrictionSet restrictions;
};

// One pass through a sub-race or class package screen, up to its review. A restart begins a new one.
struct Purchase {
    Bought as = Bought::WithClass;
    int classslot = 0;   // the dual-class phase being set up, 1 to 4; 0 for any other character
    int racepoints = 0;  // what is left of the race's own points
    Picks picks;         // what the review has yet to confirm
};

// Gives the character a special or a restriction and notes it for the review. No points change hands.
void pickspecial(Character& c, Purchase& purchase, specialcode special);
void pickhandicap(Character& c, Purchase& purchase, handicapcode restriction);

// Records which dual-class phase the picks belong to, and reads that back.
void confirmpicks(Character& c, const Purchase& purchase);
Picks confirmedpicks(const Character& c, int classslot);

}  // namespace stargen::stage2
