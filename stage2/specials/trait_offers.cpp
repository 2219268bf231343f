/*
 * Holds one table of traits with their prices and the kits they suit, and answers two separate
 * questions from it. offertraits turns the rows into offers priced for one character, and suitskit
 * tells whether a trait fits a kit that the character has. The kits have no effect on what is
 * offered or on the price.
 */
#include "stage2/specials/buyer.h"
#include "stage2/specials/offers.h"

namespace stargen::stage2 {
namespace {

using enum kitnum;
using enum racecode;
using enum traitcode;

// The price is worked out only when it is called with a buyer, so a row can hold a plain number or
// a PRICE expression that depends on who is buying.
struct TraitRule {
    traitcode trait;
    Price price;
    KitSet suits;
};

// Row order is the order of the offers. Allure, for example, costs 3 for a buyer with elfkin set
// and 4 for others. An empty kit list, as for WildPsionicTalent, means that suitskit is false for
// every kit.
constexpr TraitRule traitrules[] = {
    {Allure, PRICE(c.elfkin ? 3 : 4), {Amazon, Cavalier, Diplomat, Noble}},
    {Alertness, 6, {Assassin, Barbarian, Diplomat, Outlaw, Pirate, Rider, Scout, Spy}},
    {Ambidexterity, 4, {Acrobat, Assassin, Pugilist, Savage, Sharpshooter, Swashbuckler, Weaponmaster}},
    {AnimalEmpathy, 4, {Amazon, AnimalMaster, Mystic, PeasantHero, Rider}},
    {ArtisticAbility, 4, {Cavalier, Diplomat, Mystic, Noble, Scholar, Swashbuckler}},
    {ClimateSense, 4, {AnimalMaster, PeasantHero}},
    {DoubleJointed, 4, {Acrobat, Weaponmaster}},
    {Empathy, 4, {AnimalMaster, Jester, Mystic, PeasantHero, Rider, Spy}},
    {FastHealer, 6, {Gladiator, Scout, Thug}},
    {Glibness,
     PRICE(c.is({Halfling, Kender}) ? 3 : 4),
     {Assassin, Beggar, Cavalier, Diplomat, Merchant, Noble, Outlaw, Pirate, Smuggler, Spy, Swashbuckler}},
    {Impersonation, 5, {Beggar, Outlaw, Scout, Smuggler, Spy}},
    {InherentImmunityToPoison, PRICE(c.dwarfkin ? 5 : 6), {Barbarian, Gladiator, PeasantHero}},
    {InherentImmunityToDisease, 5, {Barbarian, Gladiator, PeasantHero}},
    {InherentImmunityToCold, 4, {Barbarian, Beggar, Explorer, Gladiator, PeasantHero}},
    {InherentImmunityToHeat, 5, {Barbarian, Beggar, Explorer, Gladiator, PeasantHero}},
    {InternalCompass, 5, {Barbarian, Explorer, Outlaw}},
    {KeenEyesight,
     PRICE(c.elfkin ? 4 : 5),
     {Amazon, Barbarian, Explorer, Gladiator, Mariner, Merchant, Outlaw, Pugilist, Savage, Scholar, Scout, Sharpshooter,
      Soldier, Thug, Weaponmaster}},
    {KeenHearing,
     5,
     {Amazon, Barbarian, Gladiator, Jester, Mariner, Merchant, Outlaw, Pugilist, Rider, Savage, Scholar, Scout,
      Sharpshooter, Soldier, Thug, Weaponmaster}},
    {KeenOlfactorySense, 6, {Amazon, Barbarian, Gladiator, Mariner, Merchant, Outlaw}},
    {KeenTasteSense,
     PRICE(c.is({Halfling, Kender}) ? 3 : 4),
     {Amazon, Barbarian, Gladiator, Mariner, Merchant, Outlaw, Savage}},
    {KeenTouchSense,
     PRICE(c.gnomekin ? 3 : 4),
     {Amazon, Barbarian, Gladiator, Mariner, Merchant, Outlaw, Pugilist, Savage, Scout, Smuggler, Thug}},
    {LightSleeper, 5, {Barbarian, Gladiator, Mariner, Outlaw, Pirate, Pugilist, Savage, Scout, Soldier, Spy, Thug}},
    {Lucky, 6, {Gladiator, Jester, Mariner, Noble, Outlaw, Sharpshooter, Smuggler, Spy, Swashbuckler, Weaponmaster}},
    {MusicSinging, 5, {Cavalier, Diplomat, Spy, Swashbuckler}},
    {MusicInstrument, 4, {Cavalier, Diplomat, Mariner, Spy, Swashbuckler}},
    {ObscureKnowledge, PRICE(c.gnomekin ? 3 : 4), {Amazon, Diplomat, Jester, Merchant, Mystic, Scholar, Smuggler}},
    {PreciseMemory, 4, {Assassin, Diplomat, Explorer, Jester, Merchant, Scholar, Smuggler, Spy}},
    {WildPsionicTalent, PRICE(c.psionicistrules ? 15 : 9), {}},
};

}  // namespace

Offers<traitcode> offertraits(const Character& c) {
    const Buyer buyer(c, Bought::WithClass);
    Offers<traitcode> offers;
    for (const TraitRule& rule : traitrules) {
        // The wild talent is the one conditional row: it needs wildtalenttrait and is withheld
        // from a psionicist. The other traits are offered to everyone, whatever they cost.
        if (rule.trait == WildPsionicTalent && (!c.wildtalenttrait || c.ispsionicist)) continue;
        offers.push_back({rule.trait, rule.price(buyer)});
    }
    return offers;
}

// The Undead exception comes first, so it overrides any kit whose row lists LightSleeper.
bool suitskit(const Character& c, traitcode trait) {
    if (trait == LightSleeper && c.charclass == classcode::Undead) return false;
    // The trait must have a row in traitrules, because the result of the search is dereferenced at
    // once. A new trait needs its row before it is passed here.
    const KitSet& suited = std::ranges::find(traitrules, trait, &TraitRule::trait)->suits;
    // More than one kit flag may be set, and a single match is enough; with no kit set the answer
    // is false.
    return std::ranges::any_of(every<kitnum>, [&](kitnum kit) { return c.kitflag[kit] && suited.has(kit); });
}

}  // namespace stargen::stage2
