/*
 * Works out the best armour class that a character's hide, permitted armour and shield can give, a
 * lower number being better. The entry point stores the hide, has the class and a low stamina
 * written into the character as limit flags, and only then picks the figure, since the later steps
 * read both. A single class weighs its armour against the hide under all the limits together. A
 * dual-class character is judged by the class being advanced or, when there is none, by the best
 * that its classes allow between them.
 */
#include "core/rules/armor_class.h"

#include "core/rules/levels.h"
#include "core/rules/specials.h"

namespace stargen {
namespace {

// The armour class that each kind of armour gives together with a shield.
constexpr int plate = 2;
constexpr int bronzeplate = 3;
constexpr int chainmail = 4;
constexpr int studdedleather = 6;
constexpr int leather = 7;
// A shield is worth one point, so armour worn without one is written below as its constant plus
// one: leather alone is 7 + 1 = 8.
constexpr int shieldalone = 9;
constexpr int unarmored = 10;

struct Hide {
    RaceSet races;
    int armorclass;
};

// No race stands in two rows, so their order is free. A race in no row has no hide worth counting
// and gets 10.
int hidearmorclass(const Character& c) {
    using enum racecode;
    static constexpr Hide hides[] = {
        {{Shedu}, 2},
        {{Firbolg}, 3},
        {{Alaghi}, 4},
        {{Centaur, LizardFolk, MongrelFolk, Ogre, Satyr, ThriKreen, Verbeeg}, 5},
        {{Bullywug, Giff, Minotaur, Wemic, Lammasu}, 6},
        {{Aarakocra, Swanmay, Voadkyn}, 7},
        {{RogueModron}, 8},
    };
    // A campaign race brings its own figure, which bypasses both the table and the default of 10.
    if (iscampaignrace(c.race)) return c.customracestats[c.race][racestat::ArmorClass];
    for (const Hide& hide : hides) {
        if (hide.races.has(c.race)) return hide.armorclass;
    }
    return unarmored;
}

// The order of the tests matters because the flags overlap: a bard is flagged as a rogue too, and
// must be caught by the wizards' branch before the rogues' one gives him leather.
void classarmorlimits(Character& c) {
    if (c.charclass == classcode::DualClass) {
        computelevels(c, c.level);
        currentclass(c, c.level);
    } else if (c.iswizard || c.isbard || c.ismonk || c.ispsionicist) {
        if (c.armoredwizardpadded || c.armoredwizardleather || c.armoredwizardany) {
            // A dispensation to wear armour costs the shield but lifts the ban on armour, even one
            // set earlier. Padded and leather then narrow the choice further down, while
            // `armoredwizardany` adds no limit on the kind.
            c.classnoshield = true;
            c.classnoarmor = false;
        } else if (!c.psilightlyarmored && !hasspecial(c, specialcode::FullyArmoredPsionicist)) {
            c.classnoshield = c.classnoarmor = true;
        }
        c.classleatheronly |= c.armoredwizardpadded;
        c.classstuddedonly |= c.armoredwizardleather;
    } else if (c.isrogue || c.armoredwizardpadded || c.psilightlyarmored) {
        c.classleatheronly = c.classnoshield = true;
    } else if (c.isdruid || c.isshaman) {
        c.classleatheronly = c.nonmetalarmor = true;
    } else if (c.isranger || c.armoredwizardleather) {
        c.classstuddedonly = c.classnoshield = true;
    }
    // Weakness comes on top of whatever the class allows, for dual-class characters as well.
    if (c.stamina <= 7) c.weaknoarmor = c.weaknoshield = true;
}

// The limits that a character has whatever its class.
struct Limits {
    // Copies the flags as they stand, so it must be built after the weakness flags are set. The
    // class's own limits are left out, and a caller that needs them adds them.
    explicit Limits(const Character& c)
        : noarmor(c.sectnoarmor || c.noarmor || c.acimprovement || c.racenoarmor || c.weaknoarmor),
          leatheronly(c.sectleatheronly || c.leatheronly),
          studdedonly(c.sectstuddedonly || c.studdedonly),
          chainonly(c.sectchainonly || c.chainmailonly),
          noshield(c.sectnoshield || c.noshield || c.weaponnoshield || c.weaknoshield) {}

    bool noarmor, leatheronly, studdedonly, chainonly, noshield;
};

int bestoftheera(const Character& c) {
    if (c.milieu == milieucode::StoneAge) return studdedleather;
    return oneof(c.milieu, {milieucode::BronzeAge, milieucode::RomanEra}) ? bronzeplate : plate;
}

// Several limits can hold at once, so the strictest is tested first. The result counts a shield
// in, even where no armour is allowed: that gives 9, not 10.
int bestarmor(const Limits& limits, const Character& c) {
    if (limits.noarmor) return shieldalone;
    if (limits.leatheronly) return leather;
    if (limits.studdedonly) return studdedleather;
    // The larger number is the poorer armour, so the tighter of limit and era wins: chain mail
    // only is 4 in the Bronze Age (4 against 3) but 6 in the Stone Age (4 against 6).
    return std::max(limits.chainonly ? chainmail : plate, bestoftheera(c));
}

// A hide as good as the armour takes its place, and the shield adds one to it.
int equippedarmorclass(const Character& c) {
    Limits limits(c);
    limits.noarmor |= c.classnoarmor;
    limits.leatheronly |= c.classleatheronly;
    limits.studdedonly |= c.classstuddedonly;
    limits.chainonly |= c.chainonly;

    const int hide = c.racialac;
    const int armor = bestarmor(limits, c);
    // With leather as the limit, a hide of 5 beats 7 and becomes 4 with the shield; against plate
    // the same hide loses and the result is 2.
    const int withshield = limits.noarmor || between(hide, 0, armor) ? hide - 1 : armor;
    // Without a hide the shield's point is always taken back when shields are barred: a wizard in
    // no armour goes from 10 - 1 = 9 back to 10.
    const bool shieldlost = (limits.noshield || c.classnoshield) && (hide == unarmored || withshield + 1 < hide);
    return withshield + (shieldlost ? 1 : 0);
}

// A dual-class character with no class suspended wears the best that any of its classes allows.
int bestofallclasses(const Character& c) {
    const Limits limits(c);
    const bool warrior = c.fighterlevel > 0;
    const bool priest = c.priestlevel > 0;
    const bool armoredpriest = priest && !limits.noarmor && !limits.leatheronly;
    const bool metalpriest = armoredpriest && !limits.studdedonly;
    // For the middle kinds of armour it is enough that either the priesthood or the body allows armour and shield.
    const bool priestmay = priest && !c.sectnoarmor && !c.acimprovement && !c.sectnoshield && !c.noshield;
    const bool holdsshield = !c.weaponnoshield && !c.weaknoshield;
    const bool bodymay = holdsshield && !c.noarmor && !c.racenoarmor && !c.weaknoarmor;

    // The tests run from the heavier armour down to none and the first that holds decides, so a
    // new one must stand ahead of those with a poorer result.
    if (warrior && !c.isranger) return bestoftheera(c);
    if (metalpriest && !limits.chainonly) return limits.noshield ? plate + 1 : bestoftheera(c);
    if (limits.chainonly) {
        if (priestmay && !c.sectleatheronly && !c.sectstuddedonly) return chainmail;
        if (bodymay && !c.leatheronly && !c.studdedonly) return chainmail;
        if (metalpriest && limits.noshield) return chainmail + 1;
    }
    if (limits.studdedonly && ((priestmay && !c.sectleatheronly) || (bodymay && !c.leatheronly))) return studdedleather;
    if (limits.leatheronly && ((priestmay && c.sectleatheronly) || bodymay)) return leather;
    // Only rangers are left among the warriors here, as the first test has returned for the
    // others.
    if (warrior) return studdedleather + 1;
    if (armoredpriest && (limits.studdedonly || c.milieu == milieucode::StoneAge) && limits.noshield) {
        return studdedleather + 1;
    }
    if (priest && !limits.noarmor && limits.leatheronly && limits.noshield) return leather + 1;
    if (c.psioniclevel > 0) return leather + 1;
    if (c.roguelevel > 0 && hasphase(c, {classcode::Thief, classcode::Gypsy})) return leather + 1;

    const bool shield = (priest && !c.noshield) || (holdsshield && !c.sectnoshield);
    const bool barred = c.noarmor || c.racenoarmor || c.sectnoarmor || (c.weaknoarmor && !c.acimprovement);
    return shield && barred ? shieldalone : unarmored;
}

int dualclassarmorclass(const Character& c) {
    using enum classcode;
    const classcode advancing = c.advancingclass;
    if (advancing == NoClass) return bestofallclasses(c);
    if (oneof(advancing, {Fighter, Paladin, Avenger})) return bestoftheera(c);
    // Returns 10 outright, so even a good hide does not count during such a phase.
    if (armorlessclasses.has(advancing)) return unarmored;
    if (oneof(advancing, {Ranger, Druid})) return leather;
    if (oneof(advancing, {Psionicist, Gypsy})) return leather + 1;
    if (oneof(advancing, {Cleric, Crusader, Shaman, Anchorite})) {
        const Limits limits(c);
        // The limits here are those of the character and not of the class. With neither armour nor
        // shield allowed, 9 + 1 gives the plain 10.
        return bestarmor(limits, c) + (limits.noshield ? 1 : 0);
    }
    return equippedarmorclass(c);
}

}  // namespace

void naturalac(Character& c) {
    constexpr int toughhide = 8;
    c.racialac = hidearmorclass(c);
    // The smaller number is the better hide, so toughness lifts 10 to 8 but leaves a hide of 5
    // alone.
    if (c.classtoughhide || c.racetoughhide) c.racialac = std::min<int>(c.racialac, toughhide);

    classarmorlimits(c);
    if (c.charclass == classcode::Undead) {
        c.armorclass = c.undeadac;
    } else {
        c.armorclass = c.charclass == classcode::DualClass ? dualclassarmorclass(c) : equippedarmorclass(c);
    }
}

}  // namespace stargen
