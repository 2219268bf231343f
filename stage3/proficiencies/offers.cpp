/*
 * Decides which proficiencies come free and which stay off the purchase menu, by running tables of
 * rules over the character. Each rule pairs a condition with a set, and profsunder joins the sets
 * whose conditions hold. grantproficiencies resets the purchase counters and overwrites the
 * holdings, so it has to run before anything is bought. withheldproficiencies only reports a set,
 * which the purchase menu leaves out, and takes nothing away from the character. A proficiency can
 * therefore be both granted and withheld: a Sebuan with `ravenloftnatives` set holds Spelljamming
 * but is not offered it.
 */
#include "stage3/proficiencies/offers.h"

#include "core/rules/class_flags.h"
#include "core/rules/proficiencies.h"

namespace stargen::stage3 {
namespace {

using enum chronocode;
using enum milieucode;
using enum profcode;
using enum racecode;

// Several rows may hold at once, and their sets are joined. A bard from Kartakan meets two rows
// for Singing and still holds it once, while a Naiat bard gets Singing and Dancing.
constexpr ProfRule grants[] = {
    {WHEN(c.contactattackmodes || c.contactattacksplus), {Contact}},
    {WHEN(c.isbard), {Singing}},
    {WHEN(c.trackingability), {Tracking}},
    {WHEN(c.aquaticelf || oneof(c.race, {DimernestiElf, ChaasiElf})), {DeepDiving, Swimming}},

    {WHEN(c.domain == domaincode::Borcan), {Herbalism}},
    {WHEN(oneof(c.domain, {domaincode::Dementlieu, domaincode::Pharazian})), {ReadingWriting}},
    {WHEN(oneof(c.domain, {domaincode::GHenna, domaincode::HarAkir})), {DesertSurvival}},
    {WHEN(oneof(c.domain, {domaincode::Gundarakite, domaincode::Paridon})), {Etiquette}},
    {WHEN(c.domain == domaincode::Kartakan), {Singing}},
    {WHEN(c.domain == domaincode::SecondPharazian), {LandRiding}},
    {WHEN(c.domain == domaincode::Richemulot), {LocalHistory}},
    {WHEN(c.domain == domaincode::Sebuan), {Spelljamming, Running}},

    {WHEN(c.heritage == heritagecode::Kamil), {Blacksmithing}},
    {WHEN(c.heritage == heritagecode::Equaar), {AnimalLore, LandRiding}},
    {WHEN(c.heritage == heritagecode::Vatraska), {Herbalism}},
    {WHEN(c.heritage == heritagecode::Naiat), {Singing, Dancing}},
    {WHEN(c.heritage == heritagecode::Corvara), {SetSnares}},
};

constexpr RaceSet unmountedraces{Alaghi, Bugbear, Bullywug, Centaur, Minotaur, Ogre,    ThriKreen,
                                 Wemic,  Bariaur, Shedu,    Lammasu, Firbolg,  Verbeeg, Voadkyn};
// Centaur, ThriKreen, Bariaur, Shedu and Lammasu are in both race sets, so they lose the two
// riding proficiencies as well as TightropeWalking.
constexpr RaceSet manyleggedraces{Centaur, ThriKreen, Bariaur, Shedu, Lammasu};

// Under the newer psionic rules Contact is an ability, not a proficiency.
bool maylearncontact(const Character& c) {
    if (c.psionicistrules) return false;
    // A psionicist with either contact flag already gets Contact from the grants and need not be
    // offered it. A wild talent is enough whatever those flags say.
    return c.haswildtalent || (c.ispsionicist && !c.contactattackmodes && !c.contactattacksplus);
}

// One matching row is enough to withhold a proficiency, and no row can give it back. Thus
// `nopsionics` removes Contact even where maylearncontact allows it. In the rows that test for
// missing classes, a single fitting class is enough: a fighter who is also a wizard keeps
// SpellRecovery.
constexpr ProfRule withheld[] = {
    {WHEN(c.milieu == StoneAge),
     {Armorer, Chemistry, Blacksmithing, Charioteering, Cryptography, GemCutting, Heraldry, ReadingWriting, Seamanship,
      Weaponsmithing, Locksmithing, Winemaking, LegalProcedure}},
    {WHEN(c.milieu == BronzeAge), {Chemistry, Blacksmithing, Cryptography}},
    {WHEN(oneof(c.milieu, {RomanEra, DarkAges, Crusades})), {Chemistry}},
    {WHEN(oneof(c.milieu, {EarlyModern, VictorianEra})), {Charioteering}},
    {WHEN(c.milieu != Planescape), {PlanarSurvival, ChaosShaping, PlanarSense, PortalFeel, Etherscope, SpellRecovery}},
    {WHEN(c.ravenloftnatives), {Spelljamming}},
    {WHEN(c.ravenloftnatives && c.domain == domaincode::Odiare),
     {Engineering, LegalProcedure, Agriculture, AncientHistory, Appraising, Astronomy, Chemistry, Charioteering,
      Cryptography, Heraldry, Mountaineering, Navigation, Religion, Spellcraft, Veterinarian, DesertSurvival,
      PlainsSurvival, JungleSurvival, UnderdarkSurvival}},

    {WHEN(c.handicap[disadvantagecode::ModerateWaterPhobia] || c.handicap[disadvantagecode::SevereWaterPhobia]),
     {Swimming}},
    {WHEN(unmountedraces.has(c.race)), {LandRiding, AirborneRiding}},
    {WHEN(manyleggedraces.has(c.race)), {TightropeWalking}},

    {WHEN(!c.ispriest && !c.isbard && !c.ispaladin && !c.iswizard), {SpellRecovery}},
    {WHEN(!c.ispsionicist), {HarnessSubconscious, Rejuvenation, MeditativeFocus}},
    {WHEN(!maylearncontact(c)), {Contact}},
    {WHEN(c.nopsionics), {MentalArmor, Contact}},

    {WHEN(!ischronomancer(c)), {FutureHistory, FutureLanguage, Prophecy, TimeSense}},
    {WHEN(oneof(c.chronokind, {StandardChronomancer, TemporalChampion})), {Carpentry, Cobbling, Pottery, Tailoring}},
    {WHEN(oneof(c.chronokind, {StandardChronomancer, TemporalRaider})),
     {Armorer, Blacksmithing, BlindFighting, Weaponsmithing}},
    {WHEN(c.chronokind == ChronomancerPriest),
     {AnimalLore, BlindFighting, BowyerFletcher, Charioteering, Juggling, Mountaineering, SetSnares, TightropeWalking,
      Ventriloquism, Weaponsmithing}},
};

// A psionicist or a planar learns these trades only through a fitting class or sect.
constexpr ProfRule withheldtrades[] = {
    {WHEN(!c.iswarrior && !c.isthief), {Camouflage}},
    {WHEN(!c.isrogue && !c.concernjustice && !c.concerncities), {LegalProcedure}},
    {WHEN(!c.isthief), {Locksmithing}},
    {WHEN(!c.isthief && !c.isfighter), {Looting}},
    {WHEN(!c.isthief && !c.isranger), {Trailing}},
    {WHEN(!c.ispriest && !c.freepriestprofs), {PublicSpeaking}},
    {WHEN(!c.concernearth && !c.concernnature && !c.isranger), {Caving}},
    {WHEN(!c.concernanimals && !c.concernagriculture && !c.isranger), {Veterinarian}},
    {WHEN(!c.concernwine), {Winemaking}},
};

}  // namespace

ProfSet profsunder(std::span<const ProfRule> rules, const Character& c) {
    ProfSet profs;
    for (const ProfRule& rule : rules) {
        // Joining sets makes the order of the rules irrelevant; a rule that does not hold adds
        // nothing.
        if (rule.when(c)) profs = profs | rule.profs;
    }
    return profs;
}

void grantproficiencies(Character& c) {
    for (const Countable& kind : countables()) c.*kind.count = 0;
    // With `multitalented` at 0, the purchase menu treats the next purchase as the first, which is
    // free for a soldier or a beggar.
    c.multitalented = c.swimfaster = c.throwfarther = 0;
    c.unlistedpoints = 0;

    const ProfSet granted = profsunder(grants, c);
    // Writes every entry, so whatever was held before and is not granted here is lost. Extra
    // gifts, such as the regions of an explorer, have to be added afterwards.
    for (const profcode prof : every<profcode>) c.hasprof[prof] = granted.has(prof) || prof == c.sectfreeprof;
    if (c.isbard || c.concernmusic) c.instruments = 1;
    if (c.concernathletics) c.sports = 1;
    // Counts as one purchase however large the bonus is.
    c.mentalacbought = c.mentalacbonus ? 1 : 0;
}

ProfSet withheldproficiencies(const Character& c) {
    const ProfSet profs = profsunder(withheld, c);
    // The trade rules apply only to a psionicist or a planar. A planar thief keeps Camouflage and
    // Locksmithing but loses Winemaking unless `concernwine` is set; a thief who is neither
    // psionicist nor planar skips this table.
    return c.ispsionicist || c.planar ? profs | profsunder(withheldtrades, c) : profs;
}

}  // namespace stargen::stage3
