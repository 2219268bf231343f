#include "stage2/specials/reviews.h"

#include "core/rules/levels.h"
#include "core/screens/displays.h"
#include "stage2/specials/review_order.h"
#include "stage2/specials/spell_access.h"

namespace stargen::stage2 {
namespace {

using enum classcode;

struct Lineage {
    Flag held;
    std::string_view name;
};

// The sub-races, then the kinds of undead.
constexpr Lineage lineages[] = {
    {&Character::deepdwarf, "Deep Dwarf"},
    {&Character::graydwarf, "Gray Dwarf"},
    {&Character::hilldwarf, "Hill Dwarf"},
    {&Character::mountaindwarf, "Mountain Dwarf"},
    {&Character::aquaticelf, "Aquatic Elf"},
    {&Character::darkelf, "Dark Elf"},
    {&Character::grayelf, "Gray Elf"},
    {&Character::highelf, "High Elf"},
    {&Character::woodelf, "Wood Elf"},
    {&Character::deepgnome, "Deep Gnome"},
    {&Character::forestgnome, "Forest Gnome"},
    {&Character::rockgnome, "Rock Gnome"},
    {&Character::hairfoothalfling, "Hairfoot Halfling"},
    {&Character::stouthalfling, "Stout Halfling"},
    {&Character::tallfellowhalfling, "Tallfellow Halfling"},
    {&Character::aquatichalfelf, "Aquatic Half-Elf"},
    {&Character::halfdarkelf, "Half Dark-Elf"},
    {&Character::isskeleton, "Skeleton"},
    {&Character::iszombie, "Zombie"},
    {&Character::isghoul, "Ghoul"},
    {&Character::iswight, "Wight"},
    {&Character::isghast, "Ghast"},
    {&Character::ismummy, "Mummy"},
    {&Character::isvampire, "Vampire"},
    {&Character::islich, "Lich"},
    {&Character::isshadow, "Shadow"},
    {&Character::iswraith, "Wraith"},
    {&Character::isspectre, "Spectre"},
    {&Character::isghost, "Ghost"},
};

// The dual-class phases that are shown with their spheres or schools.
constexpr ClassSet priestphases{Cleric, Druid, Crusader, Monk, Shaman, Anchorite};
constexpr ClassSet wizardphases{Magician,       Abjurer,     Conjuror,   Diviner,    Enchanter,    Illusionist,
                                Invoker,        Necromancer, Transmuter, IceWizard,  FireWizard,   AirWizard,
                                EarthWizard,    WaterWizard, Alchemist,  Geometrist, ShadowWizard, SongWizard,
                                Dimensionalist, ForceWizard, Mentalist,  Artificer,  Arcanist};

void showracialabilities(const Character& c, Screen& screen) {
    for (const Lineage& lineage : lineages) {
        if (c.*lineage.held) screen.line(lineage.name);
    }
    for (const specialcode special : racialrevieworder()) {
        if (!hasspecial(c, special, Bought::WithRace)) continue;
        screen.write(specialname(c, special, Bought::WithRace));
        if (special == specialcode::Infravision) screen.write(' ', c.infravision, " feet");
        screen.line();
    }
}

void showspellaccess(const Character& c, Screen& screen) {
    if (c.ispriest) showpriestspheres(c, screen);
    if (c.ispaladin || c.isranger) showrangerspheres(c, screen);
    showschools(c, screen);
}

void showabilitiesheld(const Character& c, Screen& screen) {
    for (const specialcode special : classrevieworder()) {
        if (hasspecial(c, special)) screen.line(heldlabel(c, special, " + "));
    }
    for (const handicapcode restriction : restrictionsheld(c)) screen.line(restrictionname(restriction));
}

void showclassabilities(const Character& c, Screen& screen, classcode phaseclass, const Picks& picks) {
    screen.line("As ", c.classname[phaseclass]);
    if (priestphases.has(phaseclass)) showpriestspheres(c, screen);
    if (oneof(phaseclass, {Paladin, Ranger})) showrangerspheres(c, screen);
    if (wizardphases.has(phaseclass)) showschools(c, screen);

    for (const specialcode special : every<specialcode>) {
        if (picks.specials.has(special)) screen.line("  ", phaselabel(c, special));
    }
    for (const handicapcode restriction : every<handicapcode>) {
        if (picks.restrictions.has(restriction)) screen.line("  ", restrictionname(restriction));
    }
}

// The finished phases, then the one being set up.
void showphases(const Character& c, Screen& screen, const Purchase& purchase) {
    for (int slot = 1; const ClassPhase& phase : classphases(c)) {
        if (slot == purchase.classslot) return showclassabilities(c, screen, phase.charclass, purchase.picks);
        showclassabilities(c, screen, phase.charclass, confirmedpicks(c, slot++));
    }
}

void showpurchase(const Character& c, Screen& screen, const Purchase& purchase) {
    if (purchase.as == Bought::WithRace) {
        showracialabilities(c, screen);
        showabilitiesheld(c, screen);
    } else if (isdualclassed(c)) {
        showphases(c, screen, purchase);
    } else {
        showspellaccess(c, screen);
        showabilitiesheld(c, screen);
    }
}

// What is only counted here, and is left to the referee.
void showotherpoints(const Character& c, Screen& screen) {
    const std::pair<int, std::string_view> others[] = {
        {c.wizardadv, " worth of additional wizardly advantages."},
        {c.priestadv, " worth of additional priestly advantages."},
        {c.wizarddisadv, " worth of additional wizardly disadvantages."},
        {c.priestdisadv, " worth of additional priestly disadvantages."},
        {c.unlistedpoints, " worth of unlisted proficiencies."},
    };
    if (c.disadvpoints > 0 || std::ranges::any_of(others, [](const auto& other) { return other.first > 0; })) {
        screen.line("Other... Work the details out with your referee: ");
    }
    for (const auto& [points, text] : others) {
        if (points > 0) screen.line(points, text);
    }
}

bool review(Dialogue& ask, std::string_view prompt, const Show& show) {
    for (;;) {
        ask.clear();
        show();
        ask.line();
        ask.write(prompt);
        const Reply reply = ask.yesno();
        ask.goback = reply == Reply::Back;
        if (reply != Reply::Other) return reply != Reply::No;
    }
}

}  // namespace

bool showabilitiesbought(Character& c, Dialogue& ask, const Purchase& purchase) {
    const bool accepted = review(ask, "Okay? (Y/N) ", [&] { showpurchase(c, ask, purchase); });
    if (accepted) confirmpicks(c, purchase);
    return accepted;
}

bool showtraits(const Character& c, Dialogue& ask) {
    return review(ask, "Traits okay? (Y/N) ", [&] {
        showheader(c, ask);
        ask.lines({"", "-- Traits --"});
        for (const traitcode trait : everytrait) {
            if (hastrait(c, trait)) ask.line(traitname(trait));
        }
        ask.line();
        showotherpoints(c, ask);
    });
}

}  // namespace stargen::stage2
