/*
 * Lists on the sheet what a character bought with class points and with character points. For an
 * ordinary character the class list follows a fixed display order and prints what is held, then
 * extra daily spells, restrictions and any explanatory tables. A dual-classed character gets a
 * different list instead, grouped by the phase in which each thing was bought, with a closing pass
 * for things that have no phase. That list depends on slot numbers recorded in the character,
 * where zero means no phase and one is the first phase.
 */
#include "stage4/abilities/bought.h"

#include "core/rules/levels.h"
#include "core/rules/specials.h"
#include "core/rules/spells_per_day.h"
#include "core/rules/sub_abilities.h"

namespace stargen::stage4 {
namespace {

using enum specialcode;

// clang-format off
constexpr specialcode sheetorder[] = {
    InspireEnrage1, InspireEnrage2, SpiritPowers1, SpiritPowers2, SpiritPowers3, BardSpellsInLeather, BardSpellsInArmor,
    BardEnchanter, BardIllusionist, BardSong, BardScrollsEarly, BardUsesWizardItems, PaladinAlternateSpheres,
    PaladinHighSpellPower, PaladinSpellsSooner, RangerAlternateSpells, RangerHighSpellPower, RangerSpellsStart4,
    RangerSpellsStart6, FreeFighterProfs, FreePriestProfs, FreeRogueProfs, FreeWizardProfs, AcuteTaste, AimBonus,
    AlterMoods, ArmorClassImprovement, AnimalFriendship, ArmoredWizardPadded, ArmoredWizardLeather, ArmoredWizardAny,
    AutomaticSpellsAny, AutomaticSpellsOneSchool, AvengerIntuition, AxeBonus, Backstab, BetterBalance,
    BonusSpellsPriestly, BonusSpellsOneSchool, BonusSpellsAnySchool, BowBonus, Brewing, Bribe, BuildWarMachines,
    CastTimeAllWizard, CastTimeAllPriest, CastTimeOneSchool, CauseDisease, CauseInsanity, CharmResistance,
    CircleOfPower, BowAllowed, PriestFightsAsWarrior, ClimbAsRanger, ClimbWalls, CloseToTheEarth, ColdResistance,
    CommandUndead, CommunicateWithCreatures, CompanionAnimal, ConferWaterBreathing, CounterEffects, CrossbowBonus,
    CureDisease, CureInsanity, DaggerBonus, DamageBonus, DarknessSpell, DartBonus, DefenseBonus, DenseSkin, DetectGood,
    DetectEvil, DetectIllusion, DetectLie, DetectMagic, DetectNoise, DetectPoison, DetectTreasure, DetectUndead,
    DetermineAge, DetermineStability, ElementalSpellBonus, EmpathyWithAnimals, EngineeringBonus, EnhancedCastingLevel,
    EscapeBonds, EvaluateGems, ExperienceBonus, ExpertHaggler, ExpertHealer, ExtendOneSphere, ExtendAllPriest,
    ExtendOneSchool, ExtendAllWizard, NemesisHitPoints, FaithfulMount, FindRemoveTraps, FireElectricityResistance,
    FitnessBonus, FollowersAnyTime, FollowersLevel10, Void, FollowersAsRanger, WizardFollowers, ForbiddenLore,
    ForestMovement, Commune, Freeze, FullyArmoredPsionicist, GoodLooks, GypsyDivination, LayOnHands, HealthBonus,
    HeatResistance, HideInWoods, HideInShadows, History, HitPointBonus, PriestHitDie10, FighterHitDie12, WizardHitDie6,
    WizardHitDie8, IdentifyAsDruid, IllusionResistant, ImmuneToParalysis, ImmuneToConfusion, ImmuneToCharm,
    ImmuneToCold, ImmuneToDisease, ImmuneToEnergyDrain, ImmuneToFire, ImmuneToLightning, ImmuneToPoison,
    WoodsCharmImmunity1, WoodsCharmImmunity7, ImmunityToDisease, InciteBerserkRage, IncreasedMovement, Infravision,
    IntenseMagic, IntuitionBonus, JavelinBonus, KnowAlignment, LeadTroops, LeadershipBonus, LearningBonus15,
    LearningBonus25, LightlyArmoredPsionicist, PsionicDefenseModes, ContactAttackModes, ContactAttacksPlus,
    PsiFollowersLevel9, PenetratingMind, PsychicAdept, RangeBoostPrimary, RangeBoostAll, FullyArmedPsionicist,
    MentalArmorClassBonus, LightlyArmedPsionicist, PsionicDefenseModesEarly, MediumArmedPsionicist, PsiFollowersAnyTime,
    SavesVsEnchantment1, PriestFamiliar, PriestBrewsPotions, TurnIntoOtter, TurnIntoDolphin, PolymorphOnceDaily,
    PolymorphThriceDaily, PolymorphAtWill, LessSleep, LightSpell, Linguist, SaveVsElectricity, LongswordBonus,
    MaceBonus, MagicIdentification, MagicResistancePerLevel, MeldIntoStone, MiningDetection, MinorPriest, MinorWizard,
    MoreMuscles, MoveSilently, MultipleWeaponSpecialization, NoComponents, OpenLocks, PassWithoutTrace,
    PhysicalCombatBonus, PickBonus, PickPockets, PoisonResistance, IdentifyPotions, PreachWell, PriestlyWizard,
    PriestlyPsionicist, PaladinSpellsMuchSooner, RangerPriestSpells, Prophecy, ProtectionFromEvil, PsionicAttackBonus,
    PsionicDefenseBonus, PsionicistHitDie8, PspBonus8, Contact, KnowMoreAttackModes, KnowMoreDefenseModes,
    DetectPsionics, LowPspCostDevotions, PsionicAttackOfChoice, PsionicDefenseOfChoice, PspBonus10,
    UnarmedCombatSpecialist, LowPspCostDiscipline, PurifyWater, RallyFriends, RangeUpOneSchool25, RangeUpOneSchool50,
    RangeUpAll25, RangeUpAll50, ReactionBonus, ReadLanguages, ReadMagic, ReasonBonus, ResearchOneSchool,
    ResearchAnySchool, ResistSleepCharmAsElf, ResistCharmAsPaladin, ResistEnergyDrain, ResistSleepCharmAsMage,
    AllSavesPlus2, SavesVsEnchantment2, ScrollUseLevel1, ScrollUseLevel10, SecretDoors, SecretLanguage,
    ShapechangeLevel7, ShapechangeEarly, ShortSwordBonus, SlingBonus, SoothingWord, SoundResistance, SpeakWithAnimals,
    SpeakWithPlants, SpearBonus, SavingThrowBonus, SpellAbilities, SpellDurationIncrease, SpellResistance, StaminaBonus,
    Stealth, StoneTell, Suggestion, Supervisor, SwordBonus, Taunt, BaseThaco, ThievesCant, ToughHide, Tracking,
    FindWildernessTraps, TridentBonus, Tunneling, TurnUndead, TwoWeaponStyle, UnarmedCombatSkills, WarhammerBonus,
    OperateWarMachines, WarriorConstitutionBonus, StrongFitPriest, WaterBreathing, WeaponAllowance,
    WeaponSpecialization, WillpowerBonus, WizardFightsAsRogue, WizardFightsAsPriest, WizardlyPriest, WizardlyPsionicist,
    BardWizardSpells, ActiveSenseOfSmell, KnowledgeBonus, SpecialEnemy,
};
// clang-format on

constexpr SpecialSet shortindent{EnhancedCastingLevel, TurnIntoOtter,        TurnIntoDolphin,
                                 PolymorphOnceDaily,   PolymorphThriceDaily, PolymorphAtWill};
// These affect only the text after the label: a character with krynncleric set sees them marked as
// free. No points are counted or returned here.
constexpr SpecialSet giftsofkrynngods{BowAllowed, TurnUndead, WeaponAllowance};
// Restrictions that get the extra referee line in the dual-classed list. The ordinary list prints
// them without it.
constexpr RestrictionSet armorrestrictions{handicapcode::ChainMailOnly, handicapcode::LeatherArmorOnly,
                                           handicapcode::NoArmor, handicapcode::StuddedLeatherArmorOnly};

// Adds the indented explanation for three of the abilities; any other code writes nothing, so it
// can be called for every row.
void abilitynote(specialcode special, Writer& sheet) {
    if (special == CommunicateWithCreatures) {
        sheet.lines({"         NOTE: Work this out with your referee.",
                     "           This gives a bonus language at each level,",
                     "           applicable to the character's ministry,",
                     "           beyond what is recorded elsewhere on the sheets."});
    } else if (special == MiningDetection) {
        sheet.line("         Ask you referee; as dwarf, gnome, and/or halfling");
    } else if (special == ProtectionFromEvil) {
        sheet.lines({"      NOTE: This is -1 on evil creatures's attacks", "        within 10'; that's all...."});
    }
}

// The order of rows comes from sheetorder and not from the enumeration, so an ability missing from
// that array is not printed here even when held. A new code has to be added there as well.
void abilityrows(const Character& c, Writer& sheet) {
    for (const specialcode special : sheetorder) {
        if (!hasspecial(c, special)) continue;
        // The row is left open by write and ended by the line call below, which is why that call
        // is made even with an empty string. The six codes in shortindent start one column further
        // left.
        sheet.write(shortindent.has(special) ? " --" : "  --", heldlabel(c, special, " +"));
        sheet.line(c.krynncleric && giftsofkrynngods.has(special) ? " (free for this sect)" : "");
        abilitynote(special, sheet);
    }
}

void extradailyspells(const Character& c, Writer& sheet) {
    constexpr std::pair<castercode, std::string_view> kinds[] = {
        {castercode::Magician, "Level Magician"},    {castercode::Cleric, "Level Cleric"},
        {castercode::Bard, "Level Magician (Bard)"}, {castercode::Paladin, "Level Cleric (Paladin)"},
        {castercode::Ranger, "Level Ranger"},
    };
    for (const auto& [caster, text] : kinds) {
        // Spell levels count from 1 up to and including bonuslevels. With a value of 3 the levels
        // 1, 2 and 3 are asked about, and a caster kind with 0 adds no row.
        for (int level = 1; level <= casters[caster].bonuslevels; ++level) {
            if (hasdailybonus(c, caster, level)) sheet.line("  --Extra ", ordinalwords[level], text, " Spell Daily");
        }
    }
}

void handicaprow(handicapcode restriction, Writer& sheet) {
    sheet.line("  --", restrictionname(restriction), " (handicap)");
}

void armorclassimprovement(const Character& c, Writer& sheet) {
    constexpr std::string_view steps[] = {
        "   Clerical level     1: AC=", "   Clerical level  2, 3: AC=", "   Clerical level  4, 5: AC=",
        "   Clerical level  6, 7: AC=", "   Clerical level  8, 9: AC=", "   Clerical level 10,11: AC=",
        "   Clerical level 12,13: AC=", "   Clerical level 14,15: AC=", "   Clerical level 16 + : AC=",
    };
    // dexdefense is indexed by the balance score, and the result is added to the natural armor
    // class, so a negative modifier lowers every row of the table.
    const int modifier = dexdefense[c.balance];
    sheet.line("\"Armor Class Improvement\", when otherwise unarmored and unprotected:");
    // The value drops by one after each row. With racialac 10 and modifier -2 the nine rows run
    // from 8 at level 1 to 0 at level 16 and above; with modifier 0 they run from 10 to 2.
    for (int armorclass = c.racialac + modifier; const std::string_view step : steps) sheet.line(step, armorclass--);
    // Without a modifier the first row already equals the natural armor class, so neither remark
    // is needed.
    if (modifier != 0) {
        sheet.line("This includes your balance modifier.");
        if (c.racialac != 10) sheet.line("Natural armor class is ", c.racialac, '.');
    }
    sheet.line();
}

void phasehandicaprow(handicapcode restriction, Writer& sheet) {
    handicaprow(restriction, sheet);
    if (armorrestrictions.has(restriction))
        sheet.line("      (Ask your referee when this applies for the dual-classed)");
}

// Goes by the recorded slot alone and does not ask whether the thing is held, so a slot number has
// to stand only on what was really bought. Abilities come out in enumeration order here, unlike
// the ordinary list.
void boughtinphase(const Character& c, int slot, Writer& sheet) {
    for (const specialcode special : every<specialcode>) {
        if (c.specialslot[number(special)] == slot) sheet.line("  --", phaselabel(c, special));
    }
    for (const handicapcode restriction : every<handicapcode>) {
        if (c.handicapslot[restriction] == slot) phasehandicaprow(restriction, sheet);
    }
}

// The record has no phase for the last three restrictions, nor for anything from a free build.
void boughtinnophase(const Character& c, Writer& sheet) {
    for (const specialcode special : sheetorder) {
        // Abilities without a phase are listed only for a character with spendanything set; the
        // slot test keeps out those already printed under a class.
        if (c.spendanything && hasspecial(c, special) && c.specialslot[number(special)] == 0) {
            sheet.line("  --", phaselabel(c, special));
        }
    }
    for (const handicapcode restriction : every<handicapcode>) {
        // Restrictions need no such flag but must be held, because slot 0 alone would also match
        // restrictions the character does not have.
        if (hasrestriction(c, restriction) && c.handicapslot[restriction] == 0) phasehandicaprow(restriction, sheet);
    }
}

void boughtbyphase(const Character& c, Writer& sheet) {
    // Slots are one-based positions in classphases, so the first class gathers slot 1 and the
    // second slot 2. A slot beyond the number of phases would appear under no heading, and the
    // closing pass for slot 0 would not pick it up either.
    for (int slot = 1; const ClassPhase& phase : classphases(c)) {
        sheet.line("As ", c.classname[phase.charclass]);
        boughtinphase(c, slot++, sheet);
    }
    boughtinnophase(c, sheet);
    sheet.line();
}

}  // namespace

void classpointabilities(const Character& c, Writer& sheet) {
    sheet.line(c.charactername, " spent class points to obtain the following:");
    // The phase list replaces the whole rest of this method, so the daily spells, the armor class
    // table and the unarmed combat reminder below are written only for characters who are not
    // dual-classed.
    if (isdualclassed(c)) return boughtbyphase(c, sheet);

    abilityrows(c, sheet);
    extradailyspells(c, sheet);
    sheet.line();
    for (const handicapcode restriction : restrictionsheld(c)) handicaprow(restriction, sheet);
    sheet.line();
    if (c.acimprovement) armorclassimprovement(c, sheet);
    if (c.unarmedcombat) {
        sheet.lines({"Check with your referee about how unarmed", "  combat skills are going to be handled.", ""});
    }
}

// The heading and the four closing blank lines are written even when no trait is held, with
// nothing between them.
void characterpointtraits(const Character& c, Writer& sheet) {
    sheet.line(c.charactername, " spent character points for the following:");
    for (const traitcode trait : everytrait) {
        if (hastrait(c, trait)) sheet.line("  --", traitname(trait));
    }
    sheet.lines({"", "", "", ""});
}

}  // namespace stargen::stage4
