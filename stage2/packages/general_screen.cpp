/*
 * Serves the classes that have no screen of their own, mainly combinations, and also the undead
 * and non-adventurers. For a combination the class flags select the standard packages, which are
 * offered together at their total price. A player who declines is led through a custom build whose
 * steps depend on the same flags. Undead and non-adventurers see no such offer and go directly to
 * the abilities. Most paths then settle spheres and schools and end in the review, whose answer
 * tells the caller whether to run the screen again.
 */
#include "stage2/packages/general_screen.h"

#include "core/screens/displays.h"
#include "stage2/packages/referee_points.h"
#include "stage2/priests/deity.h"
#include "stage2/priests/spheres.h"

namespace stargen::stage2 {
namespace {

using enum specialcode;

// A specialist or a ChronomancerPriest takes the specialist package, even if he is a runecaster
// too. The plain mage is what remains.
Package wizardcomponent(const Character& c) {
    if (c.specialty != schoolcode::NoSpecialty || c.chronokind == chronocode::ChronomancerPriest) {
        return standardspecialistwizard(c);
    }
    const bool runes = oneof(c.charclass, {classcode::Runecaster, classcode::FighterRunecaster});
    return runes ? standardrunecaster() : standardmage(c);
}

// One package for each class flag that is set, so a fighter who is also a thief yields two. A
// druid brings his own package in place of the cleric's.
std::vector<Package> components(const Character& c) {
    std::vector<Package> packages;
    if (c.ispsionicist) packages.push_back(standardpsionicist(c));
    if (c.isfighter) packages.push_back(standardfighter());
    if (c.ispaladin) packages.push_back(standardpaladin(c));
    if (c.isranger) packages.push_back(standardranger(c));
    if (c.isthief) packages.push_back(standardthief(c));
    if (c.isbard) packages.push_back(standardbard());
    if (c.ispriest) packages.push_back(c.isdruid ? standarddruid() : standardcleric(c));
    if (c.iswizard) packages.push_back(wizardcomponent(c));
    return packages;
}

bool takesstandardcombination(Visit& visit) {
    const Character& c = visit.c;
    Dialogue& ask = visit.ask;
    if (c.ispriest && mustcustomizecleric(c)) return false;
    // The driver copied the specialty into packagechoice before any screen ran. For such a priest
    // the message takes the place of the menu, and false leads to the custom build.
    if (c.ispriest && c.packagechoice != schoolcode::NoSpecialty) {
        showheader(c, ask);
        ask.lines({"A cleric who is also a specialist wizard", "  will surely want to specialize as a cleric.", ""});
        ask.write("Press \"Enter\" to continue....");
        ask.readline();
        return false;
    }
    int price = 0;
    for (const Package& package : components(c)) price += package.price;
    return visit.takesfirst([&] {
        ask.line("1. Standard ", c.classname[c.charclass], " [", price, " points]");
        ask.lines({"2. Customize", ""});
        weaponbonusnote(c, ask);
        ask.write("You have ", c.charpoints, " character points.  Enter your choice: ");
    });
}

void priestfocusoffer(Character& c, Dialogue& ask) {
    // A character who already has a focus, or the generic concern, is not asked.
    if (c.focus != focuscode::NoFocus || c.concerngeneric) return;
    const bool wanted = ask.confirm([&] {
        ask.clear();
        showheader(c, ask);
        ask.write("Do you want a special priestly focus now? (Y/N) ");
    });
    if (wanted) choosedeity(c, ask);
}

void customizecombination(Visit& visit) {
    Character& c = visit.c;
    Dialogue& ask = visit.ask;
    if (c.ispriest) {
        visit.takeorders();
    } else if (c.isranger || c.ispaladin) {
        priestfocusoffer(c, ask);
    }
    // A wizard without a specialty buys his schools one way, and a specialist gets his through
    // standardspecialist. Either way this comes before the abilities.
    if (c.iswizard && c.specialty == schoolcode::NoSpecialty) {
        buyschools(c, ask);
    } else if (c.iswizard) {
        standardspecialist(c, ask);
    }

    visit.takerestrictions();
    priestdisadvantages(c, ask);
    wizarddisadvantages(c, ask);
    visit.buyabilities();
    if (c.isranger || c.solamnicknight) visit.takewarriorspheres();
    priestadvantages(c, ask);
    wizardadvantages(c, ask);
}

}  // namespace

bool clericpackage(Visit& visit) {
    Character& c = visit.c;
    if (c.chronokind == chronocode::ChronomancerPriest) {
        // Both fields are needed: after the screen regrantfocus sets the focus from focuscopy, and
        // Time would be lost without the copy.
        c.focus = c.focuscopy = focuscode::Time;
        c.concerntime = true;
    }
    visit.ask.clear();

    if (c.charclass == classcode::Undead) {
        if (c.udpriestspells) choosespheres(c, visit.ask, SphereMode::Priest);
        // An undead with nothing left to spend is accepted at once, without abilities or a review.
        if (c.charpoints == 0) return true;
        visit.buyabilities();
    } else if (c.charclass == classcode::NonAdventurer) {
        showheader(c, visit.ask);
        // Assigned and not added, so it replaces the sum from grantallowance and a repeated screen
        // starts with the same points.
        c.charpoints = gradepoints(c);
        visit.buyabilities();
    } else if (takesstandardcombination(visit)) {
        // The list is complete before the first purchase, so a change that buying makes to the
        // character cannot alter what else is bought.
        for (const Package& package : components(c)) visit.buy(package);
    } else {
        customizecombination(visit);
    }
    visit.spherefor({PriestlyWizard, PriestlyPsionicist, MinorPriest});
    visit.schoolfor({WizardlyPriest, WizardlyPsionicist, MinorWizard});
    return visit.review();
}

}  // namespace stargen::stage2
