/*
 * Chooses the heaviest armour and the best shield a character may wear and adds them, with weight
 * and name, to the outfit. Limits from class and sect, or from the classes of a dual-class career,
 * give the wanted protection; limits of body, race and choice then reduce it. Height selects the
 * size of the gear. Armour types are compared by their place in the enumeration, so their order
 * must stay from light to heavy.
 */
#include "stage4/equipment/armor.h"

#include <algorithm>

#include "core/base/bands.h"
#include "core/rules/armor_class.h"
#include "core/rules/levels.h"
#include "stage4/combat/armor_class.h"

namespace stargen::stage4 {
namespace {

using enum classcode;

// From the lightest to the heaviest.
enum class Armor { None, Leather, Studded, Chain, Plate };
// None must stay outside the gear arrays, which begin at Wood, so it is tested before any lookup.
enum class Shield { None, Wood, Metal };

// Both parts default to none, so {Armor::Leather} means leather without a shield.
struct Protection {
    Armor armor = Armor::None;
    Shield shield = Shield::None;
};

struct Item {
    int pounds;
    std::string_view text;
};

struct SizedGear {
    Array<Item, Armor::Leather, Armor::Plate> armor;  // of plate mail, only the word for the size
    Array<Item, Shield::Wood, Shield::Metal> shield;
};

// By height in inches.
// clang-format off
constexpr Band<SizedGear> gearbyheight[] = {
    {24, {{{1, "Tiny leather armor"}, {1, "Tiny studded leather armor"}, {3, "Tiny chain mail"}, {4, "Tiny "}},
          {{1, "Tiny wood shield"}, {1, "Tiny metal shield"}}}},
    {54, {{{7, "Small leather armor"}, {8, "Small studded leather armor"}, {15, "Small chain mail"}, {20, "Small "}},
          {{7, "Small wood shield"}, {7, "Small metal shield"}}}},
    {80, {{{15, "Leather armor"}, {25, "Studded Leather armor"}, {40, "Chain mail"}, {50, ""}},
          {{10, "Wood shield"}, {10, "Metal shield"}}}},
    {200, {{{30, "Oversize leather armor"}, {35, "Oversize studded leather armor"}, {60, "Oversize chain mail"},
            {80, "Oversize "}},
           {{20, "Oversize wood shield"}, {20, "Oversize metal shield"}}}},
    {999, {{{50, "Giant leather armor"}, {70, "Giant studded leather armor"}, {90, "Giant chain mail"},
            {110, "Giant "}},
           {{50, "Giant wood shield"}, {50, "Giant metal shield"}}}},
};
// clang-format on

constexpr ClassSet outfitlessphases = armorlessclasses | ClassSet{Chronomancer};

bool isstoneage(const Character& c) { return c.milieu == milieucode::StoneAge; }

// The strictest limit is tested first, so it wins when several flags are set. Plate means that
// there is no limit.
Armor sectarmor(const Character& c) {
    if (c.sectnoarmor || c.acimprovement) return Armor::None;
    if (c.sectleatheronly) return Armor::Leather;
    if (c.sectstuddedonly) return Armor::Studded;
    return c.sectchainonly ? Armor::Chain : Armor::Plate;
}

Shield sectshield(const Character& c) {
    if (c.sectnoshield) return Shield::None;
    return c.sectnonmetal || c.nonmetalarmor ? Shield::Wood : Shield::Metal;
}

// The Stone Age allows studded leather at most, but does not loosen a stricter limit of the class.
Armor classarmor(const Character& c) {
    if (c.classnoarmor) return Armor::None;
    if (c.classleatheronly) return Armor::Leather;
    if (c.classstuddedonly || isstoneage(c)) return Armor::Studded;
    return c.chainonly ? Armor::Chain : Armor::Plate;
}

// What body and chosen restrictions allow, whatever the class.
Armor personalarmor(const Character& c) {
    if (c.weaknoarmor || c.racenoarmor || c.noarmor) return Armor::None;
    if (c.leatheronly) return Armor::Leather;
    if (c.studdedonly) return Armor::Studded;
    return c.chainmailonly ? Armor::Chain : Armor::Plate;
}

// In the Stone Age a metal shield becomes a wooden one instead of being refused.
Shield personalshield(const Character& c, Shield shield) {
    if (c.noshield || c.weaknoshield || (shield == Shield::Metal && c.weaponnoshield)) return Shield::None;
    return shield == Shield::Metal && isstoneage(c) ? Shield::Wood : shield;
}

// Every limit holds at once.
Protection strictest(const Character& c) {
    // The smaller value is the lighter armour: a class limited to chain in a sect limited to
    // leather wears leather.
    return {std::min(classarmor(c), sectarmor(c)), c.classnoshield || c.weaponnoshield ? Shield::None : sectshield(c)};
}

// One who may use all the classes of a dual-class career dresses as the best protected of them.
Protection bestofclasses(const Character& c) {
    // The order of the tests ranks the classes, and the first that applies decides. A fighter who
    // is no ranger needs no further comparison, as nothing is better than plate and metal.
    if (c.fighterlevel > 0 && !c.isranger) return {Armor::Plate, Shield::Metal};
    const bool armoredpriest = c.priestlevel > 0 && sectarmor(c) != Armor::None;
    // Tested before the ranger's studded leather, so a priest's heavier armour, or any armour
    // together with a shield, is preferred to it.
    if (armoredpriest && (sectarmor(c) > Armor::Studded || !c.sectnoshield)) return {sectarmor(c), sectshield(c)};
    // Only rangers get this far with a fighter level.
    if (c.fighterlevel > 0) return {Armor::Studded};
    if (armoredpriest || (c.roguelevel > 0 && !hasphase(c, {Bard})) || c.psioniclevel > 0) return {Armor::Leather};
    // Here the sect forbids armour, but a shield may still be allowed.
    if (c.priestlevel > 0 && !c.acimprovement && !c.sectnoshield) return {Armor::None, sectshield(c)};
    return strictest(c);
}

// Works on a copy because currentclass sets the classes for the given level. Classes with a fixed
// outfit are answered directly; those in outfitlessphases get nothing, and the rest may use the
// best of the career.
Protection dualclassprotection(Character c) {
    currentclass(c, c.level);
    switch (c.advancingclass) {
        case Fighter:
        case Paladin: return {Armor::Plate, Shield::Metal};
        case Cleric:
        case Crusader: return {sectarmor(c), isstoneage(c) && !c.sectnoshield ? Shield::Wood : sectshield(c)};
        case Thief: return {Armor::Leather};
        case Ranger: return {Armor::Studded};
        case Druid:
        case Shaman: return {Armor::Leather, Shield::Wood};
        default: return outfitlessphases.has(c.advancingclass) ? Protection{} : bestofclasses(c);
    }
}

std::string platemail(const Character& c, std::string_view size) {
    // The empty size stands for gear of ordinary size, where the name itself must begin with the
    // capital letter.
    if (size.empty()) return concat("Plate mail", bronzeplate(c) ? " (bronze)" : "");
    return concat(size, bronzeplate(c) ? "bronze " : "", " plate mail");
}

}  // namespace

void armorchoice(const Character& c, Outfit& outfit) {
    if (c.race == racecode::HalfOgre || c.charclass == Undead) return;
    const Protection wanted = c.charclass == DualClass ? dualclassprotection(c) : strictest(c);
    // A height of 50 inches falls in the band up to 54 and gives small gear; 60 gives the ordinary
    // size.
    const SizedGear& gear = bandfor(gearbyheight, c.height);

    // The lighter of the two limits holds: plate by class but leather by body gives leather, at 50
    // inches "Small leather armor" of 7 pounds. None must be ruled out before the lookup, since
    // the array begins at Leather.
    if (const Armor armor = std::min(wanted.armor, personalarmor(c)); armor != Armor::None) {
        const auto [pounds, text] = gear.armor[armor];
        outfit.item(pounds, armor == Armor::Plate ? platemail(c, text) : std::string(text));
    }
    if (const Shield shield = personalshield(c, wanted.shield); shield != Shield::None) {
        outfit.item(gear.shield[shield].pounds, gear.shield[shield].text);
    }
}

}  // namespace stargen::stage4
