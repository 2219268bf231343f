/*
 * Describes the fixed package of each class as data and applies it to a character. The standard...
 * functions change nothing: they read the character where needed and return a Package with a
 * price, specials, restrictions, spheres and schools. buypackage then takes the price and hands
 * each part to the function that grants it. Because a package is put together from the character's
 * present state, alignment, faction, domain, robe and similar flags must be set before it is
 * requested. The spheres of rangers, paladins and knights share one set of flags, named `ranger`.
 */
#include "stage2/packages/standard_packages.h"

#include "core/rules/spheres.h"
#include "stage2/priests/deity.h"

namespace stargen::stage2 {
namespace {

using enum specialcode;
using enum spherecode;

constexpr SphereSet rangerspheres{Animal, Plant};
// Not part of standardpaladin, which names no spheres; a paladin gets these through
// standardwarriorspheres.
constexpr SphereSet paladinspheres{Combat, Healing, Protection, Divination};
constexpr SphereSet knightspheres{Guardian, Protection};

// Shared by raiders and thieves, gypsies included. The burglary set below goes to raiders and to
// thieves who are not gypsies.
constexpr SpecialSet commonthievery{HideInShadows, MoveSilently, DetectNoise, PickPockets};
constexpr SpecialSet burglary{ClimbWalls, Backstab, FindRemoveTraps, FollowersLevel10, OpenLocks, ReadLanguages};

// The Dust Folk do not turn the undead.
SpecialSet turning(const Character& c) {
    return c.faction == factioncode::DustFolk ? SpecialSet{} : SpecialSet{TurnUndead};
}

// A major sphere sets both flags, a minor one only `priest`. For a cleric, Healing gets both and
// Elemental just the first. Existing access is never lowered, so a sphere that is major from one
// source stays major when another grants it as minor.
void grantpriestspheres(Character& c, const Package& package) {
    for (const spherecode sphere : every<spherecode>) {
        c.*sphereflags[sphere].priest |= package.major.has(sphere) || package.minor.has(sphere);
        c.*sphereflags[sphere].priestmajor |= package.major.has(sphere);
    }
}

}  // namespace

Package standardfighter() { return {.price = 15, .specials = {FollowersLevel10, LeadTroops, WeaponSpecialization}}; }

Package standardavenger() {
    return {.price = 15, .specials = {NemesisHitPoints, AvengerIntuition, WeaponSpecialization}};
}

Package standardpaladin(const Character& c) {
    return {.price = 60,
            .specials = turning(c) | SpecialSet{CircleOfPower, CureDisease, DetectEvil, FaithfulMount, LayOnHands,
                                                AllSavesPlus2, ProtectionFromEvil, ImmuneToDisease}};
}

// The spheres travel in the `ranger` field, which serves all warriors with spheres and does not
// make the knight a ranger.
Package standardknight() {
    return {.price = 60,
            .specials = {TurnUndead, LeadTroops, WeaponSpecialization, BuildWarMachines, FollowersAnyTime, Supervisor,
                         OperateWarMachines},
            .ranger = knightspheres};
}

// A ranger from Kalidnay gets no fixed spheres and is sent to choose a deity instead. Price and
// specials are the same for both.
Package standardranger(const Character& c) {
    const bool fromkalidnay = c.domain == domaincode::Kalidnay;
    return {.price = 60,
            .specials = {EmpathyWithAnimals, FollowersAsRanger, HideInShadows, MoveSilently, RangerPriestSpells,
                         SpecialEnemy, Tracking, TwoWeaponStyle},
            .ranger = fromkalidnay ? SphereSet{} : rangerspheres,
            .choosesdeity = fromkalidnay};
}

// An evil cleric commands the undead whatever the faction. The others turn them, except the Dust
// Folk, who get neither power.
Package standardcleric(const Character& c) {
    return {.price = 125,
            .specials = evilalignments.has(c.alignment) ? SpecialSet{CommandUndead} : turning(c),
            .major = {All, Astral, Charm, Combat, Creation, Divination, Guardian, Healing, Necromantic, Protection,
                      Summoning, Sun},
            .minor = {Elemental}};
}

Package standarddruid() {
    return {.price = 100,
            .specials = {CommunicateWithCreatures, IdentifyAsDruid, WoodsCharmImmunity7, PassWithoutTrace,
                         FireElectricityResistance, SecretLanguage, ShapechangeLevel7},
            .major = {Elemental, Animal, Healing, Plant, Weather},
            .minor = {Divination}};
}

// The package begins with what all crusaders share, and alignment then adds to it at no extra
// price. A lawful good one gains both CircleOfPower and the sphere of Law; one who is neither
// lawful nor chaotic gains nothing more.
Package standardcrusader(const Character& c) {
    Package package{.price = 120,
                    .specials = {PriestFightsAsWarrior, WeaponAllowance, FreeFighterProfs},
                    .major = {Healing, Guardian, War, Wards, All, Combat},
                    .minor = {Necromantic, Protection}};
    if (c.alignment == aligncode::LawfulGood) package.specials.add(CircleOfPower);
    if (c.islawful) package.major.add(Law);
    if (c.ischaotic) package.major.add(Chaos);
    return package;
}

Package standardmonk() {
    return {.price = 120,
            .specials = {ArmorClassImprovement, UnarmedCombatSkills, FreeFighterProfs, FreeWizardProfs, FreeRogueProfs},
            .major = {All, Divination, Guardian, Numbers, Thought},
            .minor = {Combat, Necromantic, Time, Healing}};
}

Package standardshaman(const Character& c) {
    // The line is drawn elsewhere than for clerics: only good shamans turn the undead, so a
    // neutral shaman commands them where a neutral cleric turns them.
    const SpecialSet undead = goodalignments.has(c.alignment) ? turning(c) : SpecialSet{CommandUndead};
    return {.price = 120,
            .specials = undead | SpecialSet{SpiritPowers3, FreeFighterProfs},
            .major = {Animal, Summoning, Wards, Travelers},
            .minor = {Protection, Plant, Healing}};
}

// Robes are tested in the order black, white, red, and a mage without one gets all eight
// traditional schools. Each price comes to 5 a school, the same as in buyschools: four for 20,
// five for 25, eight for 40. A change to a list should keep that in step.
Package standardmage(const Character& c) {
    using enum magicschool;
    if (c.blackrobe) return {.price = 20, .schools = {Necromancy, Enchantment, Divination, Illusion}};
    if (c.whiterobe) return {.price = 25, .schools = {Abjuration, Conjuration, Divination, Enchantment, Invocation}};
    if (c.redrobe) return {.price = 25, .schools = {Conjuration, Divination, Invocation, Alteration, Illusion}};
    return {.price = 40, .schools = traditionalschools};
}

// No schools are named here, because they depend on the specialty; specialistschools leaves them
// to standardspecialist at the time of purchase. An arcanist pays the same 30 but has
// ForbiddenLore and a power over the undead in place of the two one-school spell specials, and
// takes no learning penalty.
Package standardspecialistwizard(const Character& c) {
    constexpr SpecialSet study{IntenseMagic, LearningBonus15, ResearchOneSchool, SavingThrowBonus};
    if (c.isarcanist) {
        const specialcode undead = evilalignments.has(c.alignment) ? CommandUndead : TurnUndead;
        return {.price = 30, .specials = study | SpecialSet{ForbiddenLore, undead}, .specialistschools = true};
    }
    return {.price = 30,
            .specials = study | SpecialSet{AutomaticSpellsOneSchool, BonusSpellsOneSchool},
            .restrictions = {handicapcode::LearningPenalty15},
            .specialistschools = true};
}

Package standardrunecaster() {
    // Both benefits are plain flags set directly on the character, so they never reach the
    // Purchase.
    return {.price = 20, .unlisted = {&Character::armoredwizardany, &Character::weaponallowance}};
}

// Names no schools and leaves specialistschools off, so buying this package opens none.
Package standardchronomancer() {
    return {.price = 45,
            .specials = {AutomaticSpellsOneSchool, BonusSpellsOneSchool, LearningBonus15},
            .unlisted = {&Character::learnpenalty25}};
}

Package standardchampion() {
    return {.price = 35, .specials = {AutomaticSpellsOneSchool, FollowersLevel10}, .unlisted = {&Character::wizardhd6}};
}

Package standardraider() {
    return {.price = 100, .specials = commonthievery | burglary | SpecialSet{WizardFightsAsRogue}};
}

Package standardthief(const Character& c) {
    // A gypsy pays the same 80 but gets History and GypsyDivination instead of burglary,
    // ScrollUseLevel10 and ThievesCant.
    if (c.isgypsy) return {.price = 80, .specials = commonthievery | SpecialSet{History, GypsyDivination}};
    return {.price = 80, .specials = commonthievery | burglary | SpecialSet{ScrollUseLevel10, ThievesCant}};
}

Package standardbard() {
    return {.price = 70,
            .specials = {History, AlterMoods, ClimbWalls, DetectNoise, PickPockets, ReadLanguages, CounterEffects,
                         BardWizardSpells}};
}

Package standardpsionicist(const Character& c) {
    // psionicistrules decides both the price and the form of contact: 30 with plain Contact, 35
    // with ContactAttackModes.
    return {.price = c.psionicistrules ? 30 : 35,
            .specials = {c.psionicistrules ? Contact : ContactAttackModes, SavesVsEnchantment2,
                         LightlyArmoredPsionicist, PsiFollowersLevel9, PsionicDefenseModes, LightlyArmedPsionicist}};
}

// Ranger is tested first, so a character with both flags gets the ranger's spheres. Whoever is
// neither ranger nor paladin gets the knight's, so the caller must make sure that the character is
// a warrior entitled to spheres.
SphereSet standardwarriorspheres(const Character& c) {
    if (c.isranger) return rangerspheres;
    return c.ispaladin ? paladinspheres : knightspheres;
}

// Only adds: spheres outside the set keep the access they had, and an empty set changes nothing.
void grantwarriorspheres(Character& c, const SphereSet& spheres) {
    for (const spherecode sphere : every<spherecode>) c.*sphereflags[sphere].ranger |= spheres.has(sphere);
}

// Applies every part of the package; parts left at their defaults do nothing. Specials and
// restrictions go through `purchase`, while unlisted flags, spheres and schools are written to the
// character without it. charpoints can end below zero: a paladin's package bought with 50 points
// leaves -10.
void buypackage(Character& c, Dialogue& ask, Purchase& purchase, const Package& package) {
    c.charpoints -= package.price;
    for (const specialcode special : every<specialcode>) {
        if (package.specials.has(special)) pickspecial(c, purchase, special);
    }
    // Raises the bonus to at least 1 and keeps a higher one, so it does not add up with a bonus
    // from elsewhere.
    if (package.specials.has(SavingThrowBonus)) c.savebonus = std::max<int>(c.savebonus, 1);
    for (const handicapcode restriction : every<handicapcode>) {
        if (package.restrictions.has(restriction)) pickhandicap(c, purchase, restriction);
    }
    for (const Flag flag : package.unlisted) c.*flag = true;

    grantpriestspheres(c, package);
    grantwarriorspheres(c, package.ranger);
    // Empty for a specialist's package, whose schools are opened by the call to standardspecialist
    // below. Both calls only open schools, so neither undoes the other.
    grantschools(c, package.schools);
    if (package.specialistschools) standardspecialist(c, ask);
    if (package.choosesdeity) choosedeity(c, ask);
}

}  // namespace stargen::stage2
