/*
 * Numbers the personal disadvantages without gaps from 1 to 38. There is no code for none, so a
 * value-initialised `disadvantagecode` is 0 and matches no entry.
 */
#pragma once

#include <cstdint>

#include "core/base/code.h"

namespace stargen {

// The standard handicaps, which give names to the points taken for personal disadvantages.
enum class disadvantagecode : std::uint8_t {
    // Where a disadvantage has two degrees, the moderate one has an odd number and the severe one
    // the next number, as with 1 and 2 here or 35 and 36 for water. A code inserted between them
    // would break the pair.
    ModerateAllergies = 1,
    SevereAllergies = 2,
    BadTempered = 3,
    BruiseEasily = 4,
    ModerateClumsy = 5,
    SevereClumsy = 6,
    Colorblind = 7,
    CompulsiveHonesty = 8,
    ModerateCowardice = 9,
    SevereCowardice = 10,
    DeepSleeper = 11,
    Fanaticism = 12,
    Greed = 13,
    IrritatingPersonality = 14,
    Lazy = 15,
    PowerfulEnemy = 16,
    ModerateCrowdsPhobia = 17,
    SevereCrowdsPhobia = 18,
    ModerateDarknessPhobia = 19,
    SevereDarknessPhobia = 20,
    ModerateEnclosedSpacesPhobia = 21,
    SevereEnclosedSpacesPhobia = 22,
    ModerateHeightsPhobia = 23,
    SevereHeightsPhobia = 24,
    ModerateMagicPhobia = 25,
    SevereMagicPhobia = 26,
    ModerateMonsterPhobia = 27,
    SevereMonsterPhobia = 28,
    ModerateSnakesPhobia = 29,
    SevereSnakesPhobia = 30,
    ModerateSpidersPhobia = 31,
    SevereSpidersPhobia = 32,
    ModerateUndeadPhobia = 33,
    SevereUndeadPhobia = 34,
    ModerateWaterPhobia = 35,
    SevereWaterPhobia = 36,
    TongueTied = 37,
    Unlucky = 38,
};
constexpr disadvantagecode lastcode(disadvantagecode) { return disadvantagecode::Unlucky; }

using DisadvantageSet = CodeSet<disadvantagecode>;

}  // namespace stargen
