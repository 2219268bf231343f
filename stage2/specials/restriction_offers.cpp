/*
 * Works out which restrictions a character may take and how many points each one earns. A table
 * pairs each restriction with its points and a test on a Buyer, and the small predicates above the
 * table hold the conditions that several rows share. offerrestrictions builds one Buyer, walks the
 * table in order, leaves out what is already held and keeps the rows whose test passes. It only
 * reads the character; a restriction takes effect when it is picked.
 */
#include "core/rules/levels.h"
#include "stage2/specials/buyer.h"
#include "stage2/specials/offers.h"

namespace stargen::stage2 {
namespace {

using enum focuscode;
using enum handicapcode;
using enum milieucode;
using enum racecode;
using enum schoolcode;

// Serving one of these bars a priest from the poorer fighting and hit dice rows, through
// mayfightpoorly.
constexpr FocusSet martialconcerns{Agriculture, Athletics, Guardianship, Hate,      Hunting, Metalworking,
                                   Storms,      Strength,  Tyranny,      Vengeance, War};
// Opens WeaponlessPriest to priests who are neither monks nor shamans. This is not the complement
// of the martial set: Nature is in neither, so a priest of Nature passes mayfightpoorly but needs
// `ismonk` or `isshaman` to go weaponless.
constexpr FocusSet gentleconcerns{Apathy,  Art,        Beauty,     Communication, Crafts, Dawn,
                                  Healing, Kindness,   Love,       Missions,      Moon,   MusicAndDance,
                                  Peace,   Philosophy, Repentance, Sky,           Stars,  Sun};

// Also the base of maybefrail, so a change here moves the hit dice rows as well as the two
// fighting rows.
bool mayfightpoorly(const Buyer& c) { return c.ispriest && !c.iscrusader && !c.serves(martialconcerns); }
// Narrower than mayfightpoorly: a priest of Healing may take PriestFightsAsMage, since Healing is
// not a martial concern, but neither of the smaller hit dice.
bool maybefrail(const Buyer& c) { return mayfightpoorly(c) && !c.isdruid && !c.serves({Healing}); }
// Either penalty closes both rows. Without the two flags a wizard could take LearningPenalty15 for
// 5 points and then LearningPenalty25 for 7 more.
bool maylearnpoorly(const Buyer& c) { return c.iswizard && !c.ismagician && !c.learnpenalty15 && !c.learnpenalty25; }

// A specialist may give up any school that is open to him but his own.
bool maygiveup(const Buyer& c, bool isopen, schoolcode specialist) {
    // The row passes the flag of its school and the specialist who owns that school. With
    // `specialty` at Invoker, the NoInvocations row fails on the last comparison, while
    // NoIllusions passes as long as `illusionschool` is set. A buyer with `ismagician` gives up no
    // school, even if `iswizard` is set too.
    return isopen && c.iswizard && !c.ismagician && c.chronokind != chronocode::ChronomancerPriest &&
           c.specialty != specialist;
}

bool armorfits(const Buyer& c) { return !c.is({ThriKreen, Alaghi}); }
// A character already kept from armor, by any of the four flags or by the shape of his race, must
// not earn points for giving it up.
bool wearsarmor(const Buyer& c) {
    return armorfits(c) && !(c.noarmor || c.classnoarmor || c.sectnoarmor || c.racenoarmor);
}
// Guards the rows that limit armor to leather or studded leather: whoever is held to leather by
// class or sect would lose nothing by them.
bool wearsmorethanleather(const Buyer& c) { return wearsarmor(c) && !c.classleatheronly && !c.sectleatheronly; }

// Keeps the rows on magic weapons from paying a character who has already given up weapons.
bool usesweapons(const Buyer& c) { return !c.weaponlesspriest && !c.weaponlesswizard; }
// One racial weapon bonus is enough to refuse: a priest with `raceslingbonus` alone gets no
// WeaponlessPriest offer. A new racial weapon flag has to be added to this list, or its holder
// could still go weaponless. Warriors and rogues are refused whatever their race.
bool maygoweaponless(const Buyer& c) {
    const bool racialbonus = c.raceaxebonus || c.racecrossbowbonus || c.racemacebonus || c.racepickbonus ||
                             c.raceshortswordbonus || c.racewarhammerbonus || c.racebowbonus || c.racedaggerbonus ||
                             c.racejavelinbonus || c.racespearbonus || c.raceswordbonus || c.racetridentbonus ||
                             c.racedartbonus || c.raceslingbonus || c.racelongswordbonus;
    return !racialbonus && !c.iswarrior && !c.isrogue;
}

// Rows are filled by position, so the points must stay before the test.
struct RestrictionRule {
    handicapcode restriction;
    // Points gained, not spent. A plain number or a PRICE expression on the buyer both fit:
    // NoArmor earns 15 for a warrior and 10 for anyone else.
    Price earns;
    // Takes a WHEN expression or the name of a predicate such as maybefrail. It need not check
    // whether its own restriction is held, since offerrestrictions does that first.
    BuyerTest when;
};

// The offers come out in the order of these rows. Some rows exclude each other by their tests:
// NoMagicWeapons needs a warrior or a wizard and NoMagicWeaponsOrArmor refuses both, so no buyer
// sees the two together.
constexpr RestrictionRule restrictionrules[] = {
    {ChainMailOnly, 5,
     WHEN((c.ispriest || c.iswarrior) && armorfits(c) && !c.livesin({StoneAge, BronzeAge}) &&
          !(c.isranger || c.druidlike || c.ismonk || c.ispsionicist || c.iswizard || c.isbard || c.isrogue))},
    {PriestHitDie4, 10, maybefrail},
    {PriestHitDie6, 5, maybefrail},
    {PriestFightsAsMage, 10, WHEN(mayfightpoorly(c) && !c.iswarrior)},
    {PriestFightsAsRogue, 5, WHEN(mayfightpoorly(c) && !c.iswarrior && !isdualclassed(c))},
    {PriestlyWeaponsOnly, 5, WHEN(c.iswarrior)},
    {LearningPenalty15, 5, maylearnpoorly},
    {LeatherArmorOnly, 5,
     WHEN(c.ispriest&& wearsmorethanleather(c) && !(c.druidlike || c.iswizard || c.ismonk || c.isbard || c.isrogue))},
    {NoAbjurations, 5, WHEN(maygiveup(c, c.abjurationschool, Abjurer))},
    {NoArmor, PRICE(c.iswarrior ? 15 : 10),
     WHEN(wearsarmor(c) && !(c.iswizard || c.ismonk || c.ispsionicist || c.undead))},
    {NoConjurations, 5, WHEN(maygiveup(c, c.conjurationschool, Conjuror))},
    {NoDivinations, 5, WHEN(maygiveup(c, c.divinationschool, Diviner))},
    {NoEnchantments, 5, WHEN(maygiveup(c, c.enchantmentschool, Enchanter))},
    {NoIllusions, 5, WHEN(maygiveup(c, c.illusionschool, Illusionist))},
    {NoInvocations, 5, WHEN(maygiveup(c, c.invocationschool, Invoker))},
    {NoMagicArmor, 5, WHEN(c.iswarrior&& wearsarmor(c) && !c.iswizard && !c.undead && !c.serves({Magic}))},
    {NoMagicWeapons, 5, WHEN((c.iswarrior || c.iswizard) && usesweapons(c) && !c.serves({Magic}))},
    {NoMagicWeaponsOrArmor, 5,
     WHEN(usesweapons(c) && !(c.iswizard || c.ispsionicist || c.iswarrior || c.undead || c.serves({Magic})))},
    {NoMissiles, 5, WHEN(c.iswarrior)},
    {NoNecromancy, 5, WHEN(maygiveup(c, c.necromancyschool, Necromancer))},
    {NoPotionsOilsOrScrolls, 5, WHEN(!c.serves({Magic}))},
    {NoRetainingWealth, 5, WHEN(!c.ispaladin && !c.isranger && !c.serves({Wealth}))},
    {NoRingsWandsEtc, 5, WHEN(!c.serves({Magic}))},
    {NoShield, 5, WHEN((c.iswarrior || c.ispriest) && !(c.isranger || c.ismonk || c.iswizard || c.isbard))},
    {NoAlterations, 5, WHEN(maygiveup(c, c.alterationschool, Transmuter))},
    {StuddedLeatherArmorOnly, 10,
     WHEN(c.iswarrior && !c.isranger && c.milieu != StoneAge && wearsmorethanleather(c) && !c.classstuddedonly &&
          !c.sectstuddedonly)},
    {ThiefWeaponsOnly, 5, WHEN(c.iswarrior)},
    {WeaponlessPriest, 15,
     WHEN(c.ispriest&& maygoweaponless(c) && (c.ismonk || c.isshaman || c.serves(gentleconcerns)))},
    {WeaponlessWizard, 3, WHEN(c.iswizard&& maygoweaponless(c) && !c.ispriest)},
    {LearningPenalty25, 7, WHEN(c.usespellsmagic&& maylearnpoorly(c))},
};

// Every class of a career may give up its weapons anew.
constexpr RestrictionSet offeredagain{WeaponlessPriest, WeaponlessWizard};

}  // namespace

Offers<handicapcode> offerrestrictions(const Character& c) {
    // Restrictions are judged as a class purchase, whichever character comes in; there is no
    // racial variant of this list.
    const Buyer buyer(c, Bought::WithClass);
    Offers<handicapcode> offers;
    for (const RestrictionRule& rule : restrictionrules) {
        // A held restriction is skipped before its test runs. The two weaponless ones pass this
        // line even when held, and then their own test decides: a second priestly class can be
        // offered WeaponlessPriest again.
        if (hasrestriction(c, rule.restriction) && !offeredagain.has(rule.restriction)) continue;
        if (rule.when(buyer)) offers.push_back({rule.restriction, rule.earns(buyer)});
    }
    return offers;
}

}  // namespace stargen::stage2
