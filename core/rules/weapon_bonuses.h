#pragma once

#include <cstdint>
#include <string_view>

#include "core/state/character.h"

namespace stargen {

// The kinds of weapon in which a race or a class may have bought a bonus.
enum class bonuscode : std::uint8_t {
    NoBonus,
    AxeBonus,
    BowBonus,
    CrossbowBonus,
    DaggerBonus,
    DartBonus,
    JavelinBonus,
    LongSwordBonus,
    MaceBonus,
    PickBonus,
    ShortSwordBonus,
    SlingBonus,
    SpearBonus,
    SwordBonus,
    TridentBonus,
    WarHammerBonus,
};
constexpr bonuscode lastcode(bonuscode) { return bonuscode::WarHammerBonus; }

using BonusSet = CodeSet<bonuscode>;

struct WeaponBonus {
    Flag fromrace, fromclass;
    WeaponSet weapons;  // those that the menus mark
    std::string_view menuword;
};

const WeaponBonus& bonusrow(bonuscode kind);

// Whether the character has a bonus, from race or class, in any of these kinds.
bool hasbonus(const Character& c, const BonusSet& kinds);

// Marks the bonus weapons of the race and of the class.
void weaponflags(Character& c);

}  // namespace stargen
