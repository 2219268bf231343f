/*
 * Carries out the steps of one try at a class package screen. The menus only report a choice;
 * buying, taking restrictions and the review then work on one shared purchase, so the review sees
 * what the earlier steps recorded in it. A copy of the character from the start of the visit shows
 * which specials are new, so a visit has to begin before anything is bought.
 */
#include "stage2/packages/visit.h"

#include "core/screens/displays.h"
#include "stage2/packages/referee_points.h"
#include "stage2/priests/deity.h"
#include "stage2/priests/spheres.h"
#include "stage2/specials/choosers.h"
#include "stage2/specials/reviews.h"

namespace stargen::stage2 {

bool Visit::takesfirst(const Show& show) {
    const int choice = ask.number(1, 2, [&] {
        ask.clear();
        showheader(c, ask);
        show();
    });
    return choice == 1;
}

bool Visit::takesstandard(std::string_view name) {
    return takesfirst([&] {
        ask.line("1. Standard ", name);
        ask.lines({"2. Customize", ""});
        ask.write("Enter your choice: ");
    });
}

void Visit::buy(const Package& package) { buypackage(c, ask, purchase_, package); }
void Visit::takerestrictions() { choosehandicaps(c, ask, purchase_); }
void Visit::buyabilities() { buyspecials(c, ask, purchase_); }

// The restrictions come first and share their purchase with the abilities sold after them.
void Visit::customize() {
    takerestrictions();
    priestdisadvantages(c, ask);
    wizarddisadvantages(c, ask);
    buyabilities();
    priestadvantages(c, ask);
    wizardadvantages(c, ask);
}

void Visit::takeorders() {
    choosedeity(c, ask);
    choosespheres(c, ask, SphereMode::Priest);
}

void Visit::takewarriorspheres() {
    // A character who is not a ranger, a knight for example, is judged by `palaltspheres`. Without
    // the alternative the standard spheres are granted and nothing is asked.
    if (c.isranger ? c.ranaltspells : c.palaltspheres) {
        choosespheres(c, ask, SphereMode::RangerOrPaladin);
    } else {
        grantwarriorspheres(c, standardwarriorspheres(c));
    }
}

void Visit::spherefor(const SpecialSet& specials) {
    if (boughtany(specials)) priestspeciality(c, ask);
}

void Visit::schoolfor(const SpecialSet& specials) {
    if (boughtany(specials)) wizardschool(c, ask);
}

bool Visit::review() { return showabilitiesbought(c, ask, purchase_); }

// A special must be in the set, held now and absent at the start. One that came with the race is
// in `start_` already and does not count.
bool Visit::boughtany(const SpecialSet& specials) const {
    return std::ranges::any_of(every<specialcode>, [&](specialcode special) {
        return specials.has(special) && hasspecial(c, special) && !hasspecial(start_, special);
    });
}

bool mustcustomizecleric(const Character& c) {
    return c.naturecleric || c.milieu == milieucode::Dragonlance || c.namedsects || c.domain == domaincode::Kalidnay;
}

void weaponbonusnote(const Character& c, Writer& out) {
    const bool bonus = c.raceaxebonus || c.racecrossbowbonus || c.racedaggerbonus || c.racejavelinbonus ||
                       c.racedartbonus || c.raceswordbonus || c.raceshortswordbonus || c.racespearbonus ||
                       c.racelongswordbonus || c.racebowbonus || c.racetridentbonus;
    // The 2 is the number of "Customize" in `takesstandard`, so the two texts must agree.
    if (c.ispriest && bonus) out.lines({"You have a weapon bonus; you should choose 2.", ""});
}

}  // namespace stargen::stage2
