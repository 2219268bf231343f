#pragma once

#include "stage2/packages/standard_packages.h"

namespace stargen::stage2 {

// One try at a class package screen, with the steps that the screens share.
class Visit {
public:
    Visit(Character& c, Dialogue& ask, int classslot) : c(c), ask(ask), purchase_{.classslot = classslot}, start_(c) {}

    // Whether the first of two entries is chosen; `show` writes the menu below the header.
    bool takesfirst(const Show& show);
    // The usual menu: the standard package of this name, or "Customize".
    bool takesstandard(std::string_view name);

    void buy(const Package& package);
    void takerestrictions();
    void buyabilities();
    // Restrictions and abilities, and around the abilities what a priest or wizard settles with the referee.
    void customize();
    // A god, sect or focus, and the spheres.
    void takeorders();
    // The spheres of a ranger, paladin or knight.
    void takewarriorspheres();

    // The sphere or the school that comes with one of these specials, if it was bought in this visit.
    void spherefor(const SpecialSet& specials);
    void schoolfor(const SpecialSet& specials);

    // False when the user wants to start again.
    bool review();

    Character& c;
    Dialogue& ask;

private:
    bool boughtany(const SpecialSet& specials) const;

    Purchase purchase_;
    Character start_;
};

// A class package screen; false when its review is refused.
using PackageScreen = bool (*)(Visit&);

// Whether the campaign leaves a cleric no standard package.
bool mustcustomizecleric(const Character& c);
// Tells a priest with a racial weapon bonus that the standard package would waste it.
void weaponbonusnote(const Character& c, Writer& out);

}  // namespace stargen::stage2
