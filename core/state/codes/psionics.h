/*
 * Numbers the psionic disciplines, attack modes and defense modes, five of each, with 0 for none
 * in all three. The enums are separate types although their numbers overlap: MindThrust and
 * MentalBarrier are both 3, but one cannot be assigned to the other without a cast.
 */
#pragma once

#include <cstdint>

#include "core/base/code.h"

namespace stargen {

enum class disciplinecode : std::uint8_t {
    NoDiscipline = 0,
    Clairsentience = 1,
    Psychokinesis = 2,
    Psychometabolism = 3,
    Psychoportation = 4,
    Telepathy = 5,
};
constexpr disciplinecode lastcode(disciplinecode) { return disciplinecode::Telepathy; }

enum class attackmodecode : std::uint8_t {
    NoAttackMode = 0,
    EgoWhip = 1,
    IdInsinuation = 2,
    MindThrust = 3,
    PsionicBlast = 4,
    PsychicCrush = 5,
};
constexpr attackmodecode lastcode(attackmodecode) { return attackmodecode::PsychicCrush; }

enum class defensemodecode : std::uint8_t {
    NoDefenseMode = 0,
    MindBlank = 1,
    ThoughtShield = 2,
    MentalBarrier = 3,
    TowerOfIronWill = 4,
    IntellectFortress = 5,
};
constexpr defensemodecode lastcode(defensemodecode) { return defensemodecode::IntellectFortress; }

}  // namespace stargen
