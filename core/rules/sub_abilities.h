#pragma once

#include "core/state/character.h"

namespace stargen {

// `c.*subabilityscore[code]`
inline constexpr ByCode<subabilitycode, ShortInt Character::*> subabilityscore{
    &Character::muscle,    &Character::stamina,   &Character::aim,        &Character::balance,
    &Character::health,    &Character::fitness,   &Character::reason,     &Character::knowledge,
    &Character::intuition, &Character::willpower, &Character::leadership, &Character::appearance,
};

// What each sub-ability does to the price and to the rating of the proficiencies that rest on it.
struct SubAbilityMods {
    ByCode<subabilitycode, int> subdeficit, subbonus;
};

SubAbilityMods subabilitymods(const Character& c);

// The points that a Knowledge score adds for proficiencies.
inline constexpr Array<int, 1, 25> bonusprofs{0, 0, 1, 1, 1, 1, 1, 1,  2,  2,  2,  3, 3,
                                              4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 20};

// The chance in per cent to learn a spell or a rune, by Knowledge or Reason.
inline constexpr Array<int, 1, 25> learnchance{0,  0,  0,  0,  0,  0,  0,  0,  25, 40, 45,  50, 55,
                                               60, 65, 70, 75, 85, 95, 96, 97, 98, 99, 100, 100};

// What a Balance score adds to the armour class.
inline constexpr Array<int, 1, 25> dexdefense{6, 5,  4,  3,  2,  1,  0,  0,  0,  0,  0,  0, 0,
                                              0, -1, -2, -3, -4, -4, -4, -5, -5, -5, -6, -6};

}  // namespace stargen
