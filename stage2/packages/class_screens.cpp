/*
 * Runs the package screens of the single class families on a Visit. A screen offers the standard
 * package first, and a player who declines builds the class from parts. Spheres, schools or a god
 * that depend on the class or on a special ability are settled near the end, and the review
 * decides the result. When that is false the caller runs the screen again, so a screen must be
 * able to start over from the beginning. Small helpers hold the steps that several screens share.
 */
#include "stage2/packages/class_screens.h"

#include "core/screens/displays.h"
#include "stage2/priests/deity.h"

namespace stargen::stage2 {
namespace {

using enum specialcode;

constexpr SpecialSet wizardspheres{PriestlyWizard, MinorPriest, PriestlyPsionicist};

// True for the standard package.
bool standardorparts(Visit& visit, std::string_view name, const Package& standard) {
    if (visit.takesstandard(name)) {
        visit.buy(standard);
        return true;
    }
    visit.takerestrictions();
    visit.buyabilities();
    // Only rangerpackage uses the result, to decide whether a god may be chosen. The other callers
    // go on in the same way after either answer.
    return false;
}

void chronomancy(Visit& visit, std::string_view name, const Package& standard) {
    // Granted before the question, so a chronomancer has these schools whether he takes the
    // standard package or builds his own.
    grantschools(visit.c, traditionalschools - timelessschools);
    standardorparts(visit, name, standard);
}

// The common ending of the mage and chronomancer screens. Spheres are settled before the review,
// so a refusal leads through them again.
bool reviewwizard(Visit& visit) {
    visit.spherefor(wizardspheres);
    return visit.review();
}

// The Orders of High Sorcery take the wizards of Krynn by their alignment.
struct Order {
    std::string_view name;
    Flag robe;
};

Order orderfor(aligncode alignment) {
    if (goodalignments.has(alignment)) return {"White Robe", &Character::whiterobe};
    if (evilalignments.has(alignment)) return {"Black Robe", &Character::blackrobe};
    // Whatever belongs to neither set, and not just the neutral alignments by name, falls to this
    // order.
    return {"Red Robe", &Character::redrobe};
}

struct NamedPackage {
    std::string_view name;
    Package package;
};

// The first flag that is set decides, and Shaman is what remains. That holds because the screen
// table sends only druids, crusaders, monks and shamans to druidpackage.
NamedPackage priesthoodof(const Character& c) {
    if (c.isdruid) return {"Druid", standarddruid()};
    if (c.iscrusader) return {"Crusader", standardcrusader(c)};
    if (c.ismonk) return {"Monk", standardmonk()};
    return {"Shaman", standardshaman(c)};
}

bool takesstandardcleric(Visit& visit) {
    const Character& c = visit.c;
    Dialogue& ask = visit.ask;
    // Some clerics have no standard package to take. They get the header without a menu and go
    // straight on to customizing.
    if (mustcustomizecleric(c)) {
        ask.clear();
        showheader(c, ask);
        return false;
    }
    return visit.takesfirst([&] {
        ask.line("1. Standard ", c.charclass == classcode::Anchorite ? "Anchorite" : "Cleric");
        ask.lines({"2. Customize", ""});
        weaponbonusnote(c, ask);
        ask.write("Enter your choice: ");
    });
}

bool takesstandardpsionicist(Visit& visit) {
    // With psionicistrules set the menu is not shown at all, and the answer counts as a wish to
    // customize.
    return !visit.c.psionicistrules && visit.takesfirst([&] {
        visit.ask.lines({"1. Standard Psionicist", "2. Customize", "",
                         "If you want to customize, you will need to choose carefully.",
                         "   Using attack modes, using defense modes, using weapons,",
                         "   and using any armor each must be purchased.", ""});
        visit.ask.write("Enter your choice: ");
    });
}

}  // namespace

bool fighterpackage(Visit& visit) {
    const bool avenger = visit.c.isavenger;
    standardorparts(visit, avenger ? "Avenger" : "Fighter", avenger ? standardavenger() : standardfighter());
    return visit.review();
}

bool paladinpackage(Visit& visit) {
    Character& c = visit.c;
    // Knights share this screen, and ispaladin tells the two apart in the name, the package and
    // the choice of a god.
    if (visit.takesstandard(c.ispaladin ? "Paladin" : "Solamnic Knight")) {
        visit.buy(c.ispaladin ? standardpaladin(c) : standardknight());
    } else {
        // Only a knight who customizes gains the concern for war here. The |= leaves a paladin's
        // flag as it was.
        c.concernwar |= c.solamnicknight;
        visit.customize();
        // A paladin who is also a priest is not asked for a god at this point.
        if (c.palaltspheres && c.ispaladin && !c.ispriest) choosedeity(c, visit.ask);
    }
    visit.takewarriorspheres();
    return visit.review();
}

bool rangerpackage(Visit& visit) {
    Character& c = visit.c;
    const bool standard = standardorparts(visit, "Ranger", standardranger(c));
    // The standard package rules out this choice. In Kalidnay a ranger who customizes gets it even
    // without ranaltspells, but not if he is a priest as well.
    if (!standard && (c.ranaltspells || c.domain == domaincode::Kalidnay) && !c.ispriest) choosedeity(c, visit.ask);
    visit.takewarriorspheres();
    return visit.review();
}

bool anchoritepackage(Visit& visit) {
    if (takesstandardcleric(visit)) {
        visit.buy(standardcleric(visit.c));
    } else {
        // The orders come before the purchases of a custom cleric, while the school below is
        // looked at on both paths.
        visit.takeorders();
        visit.customize();
    }
    visit.schoolfor({WizardlyPriest});
    return visit.review();
}

bool druidpackage(Visit& visit) {
    // Fetched once, so the name in the question and the package that is bought belong to the same
    // priesthood.
    const NamedPackage priesthood = priesthoodof(visit.c);
    if (visit.takesstandard(priesthood.name)) {
        visit.buy(priesthood.package);
    } else {
        visit.takeorders();
        visit.customize();
    }
    return visit.review();
}

bool magepackage(Visit& visit) {
    Character& c = visit.c;
    Dialogue& ask = visit.ask;
    const bool onkrynn = c.milieu == milieucode::Dragonlance;
    const Order order = orderfor(c.alignment);
    const bool standard = visit.takesfirst([&] {
        ask.line("1. ", onkrynn ? order.name : "Standard Mage");
        ask.line("2. ", onkrynn ? "Renegade" : "Customize");
        ask.line();
        ask.write("Enter your choice: ");
    });
    if (standard) {
        // Sets the robe of the order on Krynn only. Elsewhere the |= adds nothing, although an
        // order was worked out from the alignment.
        c.*order.robe |= onkrynn;
        visit.buy(standardmage(c));
    } else {
        buyschools(c, ask);
    }
    // On Krynn both answers lead on to customizing, so a member of an order can add to the
    // standard mage he has just bought. Elsewhere only the second answer does.
    if (onkrynn || !standard) visit.customize();
    return reviewwizard(visit);
}

bool specialistpackage(Visit& visit) {
    if (visit.takesstandard("Specialist Wizard")) {
        visit.buy(standardspecialistwizard(visit.c));
    } else {
        standardspecialist(visit.c, visit.ask);
        visit.customize();
    }
    visit.spherefor({PriestlyWizard});
    return visit.review();
}

bool chronomancerpackage(Visit& visit) {
    chronomancy(visit, "Chronomancer", standardchronomancer());
    return reviewwizard(visit);
}

bool championpackage(Visit& visit) {
    chronomancy(visit, "Temporal Champion", standardchampion());
    visit.ask.write("Enter your choice: ");
    visit.ask.readline();
    return reviewwizard(visit);
}

bool raiderpackage(Visit& visit) {
    chronomancy(visit, "Temporal Raider", standardraider());
    return reviewwizard(visit);
}

bool thiefpackage(Visit& visit) {
    standardorparts(visit, visit.c.isgypsy ? "Gypsy" : "Thief", standardthief(visit.c));
    return visit.review();
}

bool bardpackage(Visit& visit) {
    standardorparts(visit, "Bard", standardbard());
    return visit.review();
}

bool psionicistpackage(Visit& visit) {
    if (takesstandardpsionicist(visit)) {
        visit.buy(standardpsionicist(visit.c));
    } else {
        visit.customize();
    }
    // The review comes first on this screen. A refusal returns before any sphere or school is
    // settled, and those choices are made once the package is accepted.
    if (!visit.review()) return false;
    visit.spherefor({PriestlyPsionicist});
    visit.schoolfor({WizardlyPsionicist});
    return true;
}

}  // namespace stargen::stage2
