/*
 * Fixes the order in which reviews list abilities, once for racial ones and once for the rest. The
 * two arrays are plain lists of codes, and the functions at the end hand out read-only views of
 * them. A review walks such a view from front to back and prints the codes that the character
 * holds, so position here is position on the screen. Nothing sorts the list later, and a code that
 * stands in neither array is not found by a walk over them.
 */
#include "stage2/specials/review_order.h"

namespace stargen::stage2 {
namespace {

using enum specialcode;

// clang-format off
constexpr specialcode racialorder[] = {
    ActiveSenseOfSmell, AcuteTaste, AimBonus, AnimalFriendship, AxeBonus, BetterBalance, BowBonus, Brewing,
    CauseDisease, CloseToTheEarth, ColdResistance, CompanionAnimal, ConferWaterBreathing, CrossbowBonus, DaggerBonus,
    DamageBonus, DarknessSpell, DartBonus, DefenseBonus, DenseSkin, DetectEvil, DetectPoison, DetermineAge,
    DetermineStability, EngineeringBonus, EvaluateGems, ExperienceBonus, ExpertHaggler, FitnessBonus, ForestMovement,
    Freeze, GoodLooks, HalfDamageFromCold, HalfDamageFromFire, HealthBonus, HeatResistance, HideInWoods, HitPointBonus,
    IllusionResistant, Infravision, IntuitionBonus, JavelinBonus, KnowledgeBonus, LeadershipBonus, LessSleep,
    LightSpell, LongswordBonus, MaceBonus, MagicIdentification, MagicResistance10, MeldIntoStone, MeleeCombatBonus,
    MiningDetection, MoreMuscles, PickBonus, PoisonResistance, IdentifyPotions, ReactionBonus, ReasonBonus,
    ResistSleepCharmAsElf, SaveVsFireElectricityPoison, SaveVsMindMagic, RacialSaves, SecretDoors, ShortSwordBonus,
    SlingBonus, SpeakWithPlants, SpearBonus, SpellAbilities, StaminaBonus, Stealth, StoneTell, SurpriseBonus,
    SwordBonus, Taunt, ToughHide, TridentBonus, WarhammerBonus, WillpowerBonus,
};

// The order is set by hand and does not follow the names of the codes: Void stands between
// FollowersLevel10 and FollowersAsRanger, and KnowledgeBonus comes next to last here although the
// racial order has it right after JavelinBonus. A new code must be put where it should appear.
// List a code once, since the walk prints it each time it meets it. Many codes, such as
// Infravision, stand in both arrays; HalfDamageFromCold and MagicResistance10 stand only in the
// racial one, TurnIntoOtter only in this one.
constexpr specialcode classorder[] = {
    ArmorClassImprovement, InspireEnrage1, InspireEnrage2, SpiritPowers1, SpiritPowers2, SpiritPowers3,
    BardSpellsInLeather, BardSpellsInArmor, BardEnchanter, BardIllusionist, BardSong, BardScrollsEarly,
    BardUsesWizardItems, PaladinAlternateSpheres, PaladinHighSpellPower, PaladinSpellsSooner, RangerAlternateSpells,
    RangerHighSpellPower, RangerSpellsStart4, RangerSpellsStart6, FreeFighterProfs, FreePriestProfs, FreeRogueProfs,
    FreeWizardProfs, ActiveSenseOfSmell, AcuteTaste, AimBonus, AlterMoods, AnimalFriendship, ArmoredWizardPadded,
    ArmoredWizardLeather, ArmoredWizardAny, AutomaticSpellsAny, AutomaticSpellsOneSchool, AvengerIntuition, AxeBonus,
    Backstab, BetterBalance, BonusSpellsPriestly, BonusSpellsOneSchool, BonusSpellsAnySchool, BowBonus, Brewing, Bribe,
    BuildWarMachines, CastTimeAllWizard, CastTimeAllPriest, CastTimeOneSchool, CauseDisease, CauseInsanity,
    CharmResistance, CircleOfPower, BowAllowed, PriestFightsAsWarrior, ClimbAsRanger, ClimbWalls, CloseToTheEarth,
    ColdResistance, CommandUndead, CommunicateWithCreatures, CompanionAnimal, ConferWaterBreathing, CounterEffects,
    CrossbowBonus, CureDisease, CureInsanity, DaggerBonus, DamageBonus, DarknessSpell, DartBonus, DefenseBonus,
    DenseSkin, DetectEvil, DetectGood, DetectIllusion, DetectLie, DetectMagic, DetectNoise, DetectPoison,
    DetectTreasure, DetectUndead, DetermineAge, DetermineStability, ElementalSpellBonus, EmpathyWithAnimals,
    EngineeringBonus, EnhancedCastingLevel, EscapeBonds, EvaluateGems, ExperienceBonus, ExpertHaggler, ExpertHealer,
    ExtendOneSphere, ExtendAllPriest, ExtendOneSchool, ExtendAllWizard, NemesisHitPoints, FaithfulMount,
    FindRemoveTraps, FireElectricityResistance, FitnessBonus, FollowersAnyTime, FollowersLevel10, Void,
    FollowersAsRanger, WizardFollowers, ForbiddenLore, ForestMovement, Commune, Freeze, FullyArmoredPsionicist,
    GoodLooks, GypsyDivination, LayOnHands, HealthBonus, AllSavesPlus2, HeatResistance, HideInWoods, HideInShadows,
    History, HitPointBonus, PriestHitDie10, FighterHitDie12, WizardHitDie6, WizardHitDie8, IdentifyAsDruid,
    IllusionResistant, ImmuneToParalysis, ImmuneToConfusion, ImmuneToCharm, ImmuneToCold, ImmuneToDisease,
    ImmuneToEnergyDrain, ImmuneToFire, ImmuneToLightning, ImmuneToPoison, WoodsCharmImmunity1, WoodsCharmImmunity7,
    ImmunityToDisease, InciteBerserkRage, IncreasedMovement, Infravision, IntenseMagic, IntuitionBonus, JavelinBonus,
    KnowAlignment, LeadTroops, LeadershipBonus, LearningBonus15, LearningBonus25, LessSleep, LightSpell, Linguist,
    SaveVsElectricity, LongswordBonus, MaceBonus, MagicIdentification, MagicResistancePerLevel, MeldIntoStone,
    MiningDetection, MinorPriest, MinorWizard, MoreMuscles, MoveSilently, MultipleWeaponSpecialization, NoComponents,
    OpenLocks, PassWithoutTrace, PhysicalCombatBonus, LightlyArmoredPsionicist, PsionicDefenseModes, ContactAttackModes,
    ContactAttacksPlus, PsiFollowersLevel9, PenetratingMind, PsychicAdept, RangeBoostPrimary, RangeBoostAll,
    FullyArmedPsionicist, MentalArmorClassBonus, LightlyArmedPsionicist, PsionicDefenseModesEarly,
    MediumArmedPsionicist, PsiFollowersAnyTime, SavesVsEnchantment1, PickBonus, PickPockets, PoisonResistance,
    IdentifyPotions, PreachWell, PriestlyPsionicist, PriestFamiliar, PriestBrewsPotions, TurnIntoOtter, TurnIntoDolphin,
    PolymorphOnceDaily, PolymorphThriceDaily, PolymorphAtWill, PriestlyWizard, PaladinSpellsMuchSooner,
    RangerPriestSpells, Prophecy, ProtectionFromEvil, PsionicAttackBonus, PsionicDefenseBonus, PsionicistHitDie8,
    PspBonus8, Contact, KnowMoreAttackModes, KnowMoreDefenseModes, DetectPsionics, LowPspCostDevotions,
    PsionicAttackOfChoice, PsionicDefenseOfChoice, PspBonus10, UnarmedCombatSpecialist, LowPspCostDiscipline,
    PurifyWater, RallyFriends, RangeUpOneSchool25, RangeUpOneSchool50, RangeUpAll25, RangeUpAll50, ReactionBonus,
    ReadLanguages, ReadMagic, ReasonBonus, ResearchOneSchool, ResearchAnySchool, ResistSleepCharmAsElf,
    ResistCharmAsPaladin, ResistEnergyDrain, ResistSleepCharmAsMage, SavesVsEnchantment2, ScrollUseLevel1,
    ScrollUseLevel10, SecretDoors, SecretLanguage, ShapechangeLevel7, ShapechangeEarly, ShortSwordBonus, SlingBonus,
    SoothingWord, SoundResistance, SpeakWithAnimals, SpeakWithPlants, SpearBonus, SavingThrowBonus, SpellAbilities,
    SpellDurationIncrease, SpellResistance, StaminaBonus, Stealth, StoneTell, Suggestion, Supervisor, SwordBonus, Taunt,
    BaseThaco, ThievesCant, ToughHide, Tracking, FindWildernessTraps, TridentBonus, Tunneling, TurnUndead,
    TwoWeaponStyle, UnarmedCombatSkills, WarhammerBonus, OperateWarMachines, WarriorConstitutionBonus, StrongFitPriest,
    WaterBreathing, WeaponAllowance, WeaponSpecialization, WillpowerBonus, WizardFightsAsRogue, WizardFightsAsPriest,
    WizardlyPriest, WizardlyPsionicist, BardWizardSpells, KnowledgeBonus, SpecialEnemy,
};
// clang-format on

}  // namespace

// The view covers the whole array, held or not; showracialabilities filters it with hasspecial for
// Bought::WithRace and adds the range in feet to Infravision. The array lives as long as the
// program, so the span may be kept and copied freely, and nothing has to be released.
std::span<const specialcode> racialrevieworder() { return racialorder; }
// showabilitiesheld walks this view for race purchases and for characters without dual classes.
// The phases of a dual-class character do not use it: showclassabilities goes through
// `every<specialcode>` instead, so moving a code in the array changes the first kind of review and
// leaves the second alone. As with the racial view, the caller has to drop the codes that are not
// held.
std::span<const specialcode> classrevieworder() { return classorder; }

}  // namespace stargen::stage2
