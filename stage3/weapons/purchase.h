// What the screens of the weapon phase share.
#pragma once

#include <optional>

#include "core/rules/weapon_groups.h"
#include "core/rules/weapons.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// A weapon without a price cannot be bought.
using WeaponPrices = ByCode<weaponcode, std::optional<int>>;

// One pass through the purchase screens.
struct WeaponPurchase {
    Preference preference{};
    WeaponPrices weaponcost;  // as the last menu had them
    int weaponspent = 0;      // on groups and single weapons
    int missilepoints = 0;
};

inline bool issharpshooter(const Character& c) { return c.kitflag[kitnum::Sharpshooter]; }

// A sharpshooter has to spend six points on missile fighting.
inline int missilepointsowed(const Character& c, const WeaponPurchase& purchase) {
    return issharpshooter(c) ? std::max(6 - purchase.missilepoints, 0) : 0;
}

inline bool isanyrogue(const Character& c) { return c.isrogue || c.isbard; }
inline bool iswarriororcrusader(const Character& c) { return c.iswarrior || c.iscrusader; }
inline bool ispurewizard(const Character& c) { return c.iswizard && !c.iswarrior && !c.ispriest && !isanyrogue(c); }

// The classes that specialize most cheaply and may rise to grand mastery.
inline bool hasfighterprivileges(const Character& c) {
    return oneof(c.charclass, {classcode::Fighter, classcode::DualClass, classcode::Avenger});
}

inline bool mayspecialize(const Character& c) { return c.weaponspecability || c.multispecialization; }

// What a specialization costs outside the warrior group.
inline int outsiderspecializationprice(const Character& c) {
    if (c.ispriest) return 6;
    return isanyrogue(c) ? 8 : 10;
}

// The least that a single weapon or a designation can cost this character.
inline int lowestweaponprice(const Character& c) { return iswarriororcrusader(c) ? 2 : 3; }

}  // namespace stargen::stage3
