// What each class comes with by the book, at a fixed price.
#pragma once

#include <vector>

#include "stage2/packages/schools.h"
#include "stage2/specials/purchase.h"

namespace stargen::stage2 {

struct Package {
    int price = 0;
    SpecialSet specials;
    RestrictionSet restrictions;
    std::vector<Flag> unlisted;  // owned, but not among the picks that a dual-class review lists
    SphereSet major, minor, ranger;
    MagicSchools schools;
    bool specialistschools = false;
    bool choosesdeity = false;
};

Package standardfighter();
Package standardavenger();
Package standardpaladin(const Character& c);
Package standardknight();
Package standardranger(const Character& c);

Package standardcleric(const Character& c);
Package standarddruid();
Package standardcrusader(const Character& c);
Package standardmonk();
Package standardshaman(const Character& c);

Package standardmage(const Character& c);
Package standardspecialistwizard(const Character& c);
Package standardrunecaster();
Package standardchronomancer();
Package standardchampion();
Package standardraider();

Package standardthief(const Character& c);
Package standardbard();
Package standardpsionicist(const Character& c);

// The spheres of a ranger, paladin or knight who has bought no others.
SphereSet standardwarriorspheres(const Character& c);
void grantwarriorspheres(Character& c, const SphereSet& spheres);

// The price is taken even from a character who does not have it.
void buypackage(Character& c, Dialogue& ask, Purchase& purchase, const Package& package);

}  // namespace stargen::stage2
