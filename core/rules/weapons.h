#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/character.h"

namespace stargen {

// In yards; a weapon that is neither shot nor thrown has none.
struct WeaponRanges {
    int shortrange, mediumrange, longrange;
    int pointblankfeet;
};

struct Weapon {
    std::string_view name;
    int weight;                   // in pounds
    std::string_view statistics;  // size, damage type, speed, and damage against small and large opponents
    WeaponRanges ranges;
    std::string_view twohandeddamage;
};

const Weapon& weaponrow(weaponcode weapon);
inline std::string_view weaponname(weaponcode weapon) { return weaponrow(weapon).name; }
inline int weaponweight(weaponcode weapon) { return weaponrow(weapon).weight; }

inline constexpr WeaponSet allweapons = WeaponSet::range(weaponcode::HandAxe, weaponcode::Hoopak);
inline constexpr WeaponSet unarmedstyles{weaponcode::Boxing, weaponcode::MartialArts, weaponcode::Wrestling};
inline constexpr WeaponSet bows{weaponcode::LongBow, weaponcode::ShortBow, weaponcode::CompositeBow};
inline constexpr WeaponSet crossbows{weaponcode::HeavyCrossbow, weaponcode::LightCrossbow};
inline constexpr WeaponSet slings{weaponcode::Sling, weaponcode::StaffSling};
inline constexpr WeaponSet polearms = WeaponSet::range(weaponcode::Bardiche, weaponcode::Spetum);
inline constexpr WeaponSet swords = WeaponSet::range(weaponcode::BastardSword, weaponcode::ShortSword) |
                                    WeaponSet{weaponcode::Dagger, weaponcode::Katana, weaponcode::TwoHandedSword};
inline constexpr WeaponSet earlyfirearms = WeaponSet::range(weaponcode::Arquebus, weaponcode::HorsePistol);
inline constexpr WeaponSet firearms = earlyfirearms |
                                      WeaponSet::range(weaponcode::Derringer, weaponcode::NavyRevolver) |
                                      WeaponSet::range(weaponcode::Carbine, weaponcode::Shotgun);
inline constexpr WeaponSet missileweapons = bows | crossbows | slings | firearms |
                                            WeaponSet{weaponcode::Harpoon, weaponcode::Javelin, weaponcode::Spear,
                                                      weaponcode::MilitaryDart, weaponcode::Hoopak};
inline constexpr WeaponSet meleeweapons = allweapons - missileweapons;

inline constexpr ByCode<stylecode, std::string_view> stylename{
    "One-Handed",      "One-Handed-Plus", "Weapon-&-Shield", "Two-Handed",    "Two-Weapon",
    "Two-Weapon-Plus", "Missile",         "Horse-Archery",   "Thrown-Weapon", "Special"};

enum class Mastery : std::uint8_t { None, Specialist, Master, HighMaster, GrandMaster };

// The highest tier held in a weapon.
Mastery masteryof(const Character& c, weaponcode weapon);

// The weapons that the character is proficient with, by name and without the unarmed styles.
std::vector<weaponcode> proficientweapons(const Character& c);

// What follows a weapon's name on the sheet: " (choice)", " (master)" and so on.
std::string weapontags(const Character& c, weaponcode weapon);

// A psionicist uses weapons only with one of the three armed specials.
bool isunarmedpsionicist(const Character& c);
bool isweaponless(const Character& c);

// An undead belongs to no class group, but handles weapons as the group that it attacks as. Neither function touches
// a living character.
void undeadclassgroup(Character& c);
void clearundeadclassgroup(Character& c);

}  // namespace stargen
