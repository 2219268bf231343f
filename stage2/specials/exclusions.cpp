/*
 * Works out which choices a purchase rules out for the rest of a screen. Two tables list groups of
 * rivals, one for specials and one for restrictions, and a single template searches either. The
 * menus add up the results of `barredby` during a visit and refuse whatever is in them.
 */
#include "stage2/specials/offers.h"

namespace stargen::stage2 {
namespace {

using enum handicapcode;
using enum specialcode;

// Of each set, one screen sells only one.
constexpr SpecialSet rivalspecials[] = {
    {CommandUndead, TurnUndead},
    {FollowersAnyTime, FollowersLevel10, WizardFollowers},
    {ScrollUseLevel10, ScrollUseLevel1},
    {ShapechangeLevel7, ShapechangeEarly},
    {PoisonResistance, ImmuneToPoison},
    {WeaponSpecialization, MultipleWeaponSpecialization, UnarmedCombatSpecialist},
    {WoodsCharmImmunity1, WoodsCharmImmunity7, ResistCharmAsPaladin, ImmuneToCharm},
    {HeatResistance, ImmuneToFire},
    {ImmuneToFire, HalfDamageFromFire},
    {ResistEnergyDrain, ImmuneToEnergyDrain},
    {ArmoredWizardPadded, ArmoredWizardLeather, ArmoredWizardAny},
    {AutomaticSpellsAny, AutomaticSpellsOneSchool},
    {BonusSpellsOneSchool, BonusSpellsAnySchool},
    {CastTimeAllWizard, CastTimeOneSchool},
    {WizardFightsAsRogue, WizardFightsAsPriest},
    {ExtendOneSchool, ExtendAllWizard},
    {WizardHitDie6, WizardHitDie8},
    {ResearchOneSchool, ResearchAnySchool},
    {RangeUpOneSchool25, RangeUpOneSchool50, RangeUpAll25, RangeUpAll50},
    {ExtendOneSphere, ExtendAllPriest},
    {InspireEnrage1, InspireEnrage2},
    {SpiritPowers1, SpiritPowers2, SpiritPowers3},
    {BardSpellsInLeather, BardSpellsInArmor},
    {BardEnchanter, BardIllusionist, BardSong},
    {RangerSpellsStart4, RangerSpellsStart6},
    {PaladinSpellsMuchSooner, PaladinSpellsSooner},
    {LearningBonus15, LearningBonus25},
    {SavesVsEnchantment2, SavesVsEnchantment1},
    {PsiFollowersLevel9, PsiFollowersAnyTime},
    {ColdResistance, ImmuneToCold, HalfDamageFromCold},
    {FullyArmedPsionicist, LightlyArmedPsionicist, MediumArmedPsionicist},
    {RangeBoostPrimary, RangeBoostAll},
    {ContactAttackModes, ContactAttacksPlus},
    {FullyArmoredPsionicist, LightlyArmoredPsionicist},
    {PriestlyPsionicist, WizardlyPsionicist},
    {PsionicDefenseModes, PsionicDefenseModesEarly},
    {PolymorphOnceDaily, PolymorphThriceDaily, PolymorphAtWill},
    {PspBonus8, PspBonus10},
    {LowPspCostDevotions, LowPspCostDiscipline},
};

// A code may stand in several groups and bars the others of each: NoArmor closes the three other
// limits of the first group, and also NoMagicArmor and NoMagicWeaponsOrArmor.
constexpr RestrictionSet rivalrestrictions[] = {
    {ChainMailOnly, LeatherArmorOnly, NoArmor, StuddedLeatherArmorOnly},
    {PriestHitDie4, PriestHitDie6},
    {PriestFightsAsMage, PriestFightsAsRogue},
    {PriestlyWeaponsOnly, ThiefWeaponsOnly},
    {LearningPenalty15, LearningPenalty25},
    {NoArmor, NoMagicArmor, NoMagicWeaponsOrArmor},
    {NoMagicWeapons, NoMagicWeaponsOrArmor},
    {WeaponlessPriest, WeaponlessWizard},
};

// Rivalry is not handed on between groups: ImmuneToFire bars both HeatResistance and
// HalfDamageFromFire, but these two do not bar each other. A choice that stands in no group gets
// an empty set.
template <Code C>
CodeSet<C> rivalsof(C choice, const auto& rivalries) {
    CodeSet<C> rivals;
    for (const CodeSet<C>& rivalry : rivalries) {
        // The search goes on after a match, because a later group may name the choice too.
        if (rivalry.has(choice)) rivals = rivals | rivalry;
    }
    // Each matching group contains the choice itself. Left in, it would stop a special with steps
    // from being bought a second time.
    rivals.remove(choice);
    return rivals;
}

}  // namespace

SpecialSet barredby(specialcode special) { return rivalsof(special, rivalspecials); }
RestrictionSet barredby(handicapcode restriction) { return rivalsof(restriction, rivalrestrictions); }

}  // namespace stargen::stage2
