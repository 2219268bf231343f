/*
 * Numbers the class restrictions from 1 to 30, without a code for none. The numbers are plain
 * codes and not bits: NoMagicWeaponsOrArmor (18) is an entry of its own and does not contain 16 or
 * 17. The two learning penalties stand apart, at 7 and 30.
 */
#pragma once

#include <cstdint>

#include "core/base/code.h"

namespace stargen {

// The class restrictions, which earn character points.
enum class handicapcode : std::uint8_t {
    ChainMailOnly = 1,
    PriestHitDie4 = 2,
    PriestHitDie6 = 3,
    PriestFightsAsMage = 4,
    PriestFightsAsRogue = 5,
    PriestlyWeaponsOnly = 6,
    LearningPenalty15 = 7,
    LeatherArmorOnly = 8,
    NoAbjurations = 9,
    NoArmor = 10,
    NoConjurations = 11,
    NoDivinations = 12,
    NoEnchantments = 13,
    NoIllusions = 14,
    NoInvocations = 15,
    NoMagicArmor = 16,
    NoMagicWeapons = 17,
    NoMagicWeaponsOrArmor = 18,
    NoMissiles = 19,
    NoNecromancy = 20,
    NoPotionsOilsOrScrolls = 21,
    NoRetainingWealth = 22,
    NoRingsWandsEtc = 23,
    NoShield = 24,
    NoAlterations = 25,
    StuddedLeatherArmorOnly = 26,
    ThiefWeaponsOnly = 27,
    WeaponlessPriest = 28,
    WeaponlessWizard = 29,
    LearningPenalty25 = 30,
};
constexpr handicapcode lastcode(handicapcode) { return handicapcode::LearningPenalty25; }

}  // namespace stargen
