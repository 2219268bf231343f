#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/rules/weapon_bonuses.h"
#include "core/state/character.h"

namespace stargen {

// The one kind of weapon to which a weaponmaster keeps.
enum class Preference : std::uint8_t { None, Bludgeoning, Piercing, Slashing, Firearms };

inline constexpr int broadgroupprice = 6;
inline constexpr int tightgroupprice = 4;

// Related weapons that are learned all at once.
struct WeaponGroup {
    std::string_view text;
    Flag owned;
    int price;
    WeaponSet members;
    WeaponSet alsobars;  // cannot be bought singly afterwards, though they are no members
    BonusSet bonuses;    // any of them stars the group
    MilieuSet eras;
    Preference preference;
    bool forsharpshooters;
    bool countsasmissile;        // towards the points that a sharpshooter owes
    std::string_view sheetword;  // without one, the sheet only lists the members
};

inline constexpr int nweapongroups = 40;

// In the order of the menu. A broad group and the tight groups after it are a family, of which only one may be owned.
const Array<WeaponGroup, 1, nweapongroups>& weapongrouprows();

// One weapon bought singly makes the others of its kind familiar.
struct Familiarity {
    Flag familiar;
    WeaponSet weapons;
    Flag broadgroup;  // its owner has no need of familiarity
    std::string_view sheetline;
};

std::span<const Familiarity> familiarities();

}  // namespace stargen
