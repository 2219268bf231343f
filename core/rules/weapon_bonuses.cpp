/*
 * Ties each kind of weapon bonus to the two character flags that grant it and to the weapons it
 * covers. From that table hasbonus answers for kinds, while weaponflags turns granted kinds into
 * marks on single weapons. The marks are derived, so weaponflags has to run again after a bonus
 * flag or the race changes.
 */
#include "core/rules/weapon_bonuses.h"

#include <algorithm>

#include "core/rules/weapons.h"

namespace stargen {
namespace {

using enum weaponcode;

// Rows are looked up by bonuscode and must keep its order, from AxeBonus on.
constexpr ByCode<bonuscode, WeaponBonus> bonuses{
    {&Character::raceaxebonus, &Character::classaxebonus, {HandAxe, BattleAxe}, "axes; "},
    {&Character::racebowbonus, &Character::classbowbonus, bows, "bows; "},
    {&Character::racecrossbowbonus, &Character::classcrossbowbonus, crossbows, "crossbows; "},
    {&Character::racedaggerbonus, &Character::classdaggerbonus, {Knife, Dagger}, "daggers; "},
    {&Character::racedartbonus, &Character::classdartbonus, {MilitaryDart}, "darts; "},
    {&Character::racejavelinbonus, &Character::classjavelinbonus, {Javelin}, "javelins; "},
    {&Character::racelongswordbonus, &Character::classlongswordbonus, {LongSword}, "longswords; "},
    {&Character::racemacebonus, &Character::classmacebonus, {FootmansMace, HorsemansMace}, "maces; "},
    {&Character::racepickbonus, &Character::classpickbonus, {}, ""},
    {&Character::raceshortswordbonus, &Character::classshortswordbonus, {ShortSword}, "shortswords; "},
    {&Character::raceslingbonus, &Character::classslingbonus, {Sling}, "slings; "},
    {&Character::racespearbonus, &Character::classspearbonus, {Spear}, "spears; "},
    {&Character::raceswordbonus, &Character::classswordbonus, swords, "swords; "},
    {&Character::racetridentbonus, &Character::classtridentbonus, {Trident}, "tridents; "},
    {&Character::racewarhammerbonus, &Character::classwarhammerbonus, {WarHammer}, "warhammers; "},
};

}  // namespace

const WeaponBonus& bonusrow(bonuscode kind) { return bonuses[kind]; }

bool hasbonus(const Character& c, const BonusSet& kinds) {
    return std::ranges::any_of(every<bonuscode>, [&](bonuscode kind) {
        return kinds.has(kind) && (c.*bonuses[kind].fromrace || c.*bonuses[kind].fromclass);
    });
}

void weaponflags(Character& c) {
    // Gathered over all rows before any mark is written: the long sword is in its own row and in
    // swords, and a row without a bonus must not undo the other.
    WeaponSet racial, sectarian;
    for (const WeaponBonus& bonus : bonuses) {
        if (c.*bonus.fromrace) racial = racial | bonus.weapons;
        if (c.*bonus.fromclass) sectarian = sectarian | bonus.weapons;
    }
    // The sling of a Kender is the hoopak.
    if (c.race == racecode::Kender && c.raceslingbonus) {
        // Only the racial set changes, so a sling bonus from the class still marks the Sling.
        racial.remove(Sling);
        racial.add(Hoopak);
    }
    for (const weaponcode weapon : every<weaponcode>) {
        // Assigned whether true or false, so marks of an earlier run do not linger.
        c.weaponracebonus[weapon] = racial.has(weapon);
        c.weaponclassbonus[weapon] = sectarian.has(weapon);
    }
}

}  // namespace stargen
