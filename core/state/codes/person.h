/*
 * Numbers the facts that describe a person: sex, alignment, abilities and sub-abilities, the way
 * the scores were made, and traits. Dice methods have gaps in their numbers, which `isvalid` knows
 * about, and traits start at 190, so `everytrait` supplies their range. The alignment sets sort
 * the alignments along one axis at a time, and a single alignment can be in two of them.
 */
#pragma once

#include <cstdint>

#include "core/base/code.h"

namespace stargen {

enum class sexcode : std::uint8_t {
    NoSex = 0,
    Male = 1,
    Female = 2,
    Neither = 3,
};
constexpr sexcode lastcode(sexcode) { return sexcode::Neither; }

// The numbers form a grid of three by three. For n from 1 to 9, (n - 1) % 3 gives lawful, neutral
// or chaotic and (n - 1) / 3 gives good, neutral or evil: ChaoticNeutral is 6, which gives 2 and
// 1.
enum class aligncode : std::uint8_t {
    NoAlignment = 0,
    LawfulGood = 1,
    NeutralGood = 2,
    ChaoticGood = 3,
    LawfulNeutral = 4,
    TrueNeutral = 5,
    ChaoticNeutral = 6,
    LawfulEvil = 7,
    NeutralEvil = 8,
    ChaoticEvil = 9,
};
constexpr aligncode lastcode(aligncode) { return aligncode::ChaoticEvil; }

using AlignmentSet = CodeSet<aligncode>;

// LawfulGood is both here and in `lawfulalignments`, NeutralGood is only here, and TrueNeutral is
// in none of the four sets. Not being good therefore does not mean being evil.
inline constexpr AlignmentSet goodalignments{aligncode::LawfulGood, aligncode::NeutralGood, aligncode::ChaoticGood};
inline constexpr AlignmentSet evilalignments{aligncode::LawfulEvil, aligncode::NeutralEvil, aligncode::ChaoticEvil};
inline constexpr AlignmentSet lawfulalignments{aligncode::LawfulGood, aligncode::LawfulNeutral, aligncode::LawfulEvil};
inline constexpr AlignmentSet chaoticalignments{aligncode::ChaoticGood, aligncode::ChaoticNeutral,
                                                aligncode::ChaoticEvil};

// In the order in which the screens show them.
enum class abilitycode : std::uint8_t {
    Strength = 1,
    Dexterity = 2,
    Constitution = 3,
    Intelligence = 4,
    Wisdom = 5,
    Charisma = 6,
};
constexpr abilitycode lastcode(abilitycode) { return abilitycode::Charisma; }

// How the scores came about.
enum class dicecode : std::uint8_t {
    NoMethod = 0,
    InOrder = 1,
    HigherOfTwo = 2,
    Arranged = 3,
    BestOfTwelve = 4,
    BestOfFourDice = 5,
    AddedToEight = 6,
    Points = 7,
    AssignedDice = 8,
    RolledPoints = 9,
    PointsWithStrength = 10,  // extraordinary strength is bought with the points too
    Typed = 11,
    TypedFinal = 12,  // the racial modifiers are already in the scores
    TypedFree = 13,   // and the racial limits are waived
    RaceAndClassFirst = 14,
    AllEighteen = 18,
    AllEleven = 100,
};
constexpr dicecode lastcode(dicecode) { return dicecode::AllEleven; }
// `lastcode` is 100, but 15 to 17 and 19 to 99 have no method, so comparing with it is not enough.
// The run from 0 to 14 is tested as a range and the two outliers by name.
constexpr bool isvalid(dicecode method) {
    return method <= dicecode::RaceAndClassFirst || oneof(method, {dicecode::AllEighteen, dicecode::AllEleven});
}

enum class subabilitycode : std::uint8_t {
    Muscle = 1,
    Stamina = 2,
    Aim = 3,
    Balance = 4,
    Health = 5,
    Fitness = 6,
    Reason = 7,
    Knowledge = 8,
    Intuition = 9,
    Willpower = 10,
    Leadership = 11,
    Appearance = 12,
};
constexpr subabilitycode lastcode(subabilitycode) { return subabilitycode::Appearance; }

// Traits share their numbers with special abilities, but never a menu.
enum class traitcode : std::uint8_t {
    Allure = 190,
    Alertness = 191,
    Ambidexterity = 192,
    AnimalEmpathy = 193,
    ArtisticAbility = 194,
    ClimateSense = 195,
    DoubleJointed = 196,
    Empathy = 197,
    FastHealer = 198,
    Glibness = 199,
    Impersonation = 200,
    InherentImmunityToPoison = 201,
    InherentImmunityToDisease = 202,
    InherentImmunityToCold = 203,
    InherentImmunityToHeat = 204,
    InternalCompass = 205,
    KeenEyesight = 206,
    KeenHearing = 207,
    KeenOlfactorySense = 208,
    KeenTasteSense = 209,
    KeenTouchSense = 210,
    LightSleeper = 211,
    Lucky = 212,
    MusicSinging = 213,
    MusicInstrument = 214,
    ObscureKnowledge = 215,
    PreciseMemory = 216,
    WildPsionicTalent = 217,
};
constexpr traitcode lastcode(traitcode) { return traitcode::WildPsionicTalent; }
// A loop from 1 up to `lastcode` would pass through 189 numbers that are not traits; this range
// begins at 190 and holds the 28 that are.
inline constexpr auto everytrait = codesfrom<traitcode::Allure, traitcode::WildPsionicTalent>;

}  // namespace stargen
