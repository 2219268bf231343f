/*
 * Numbers the weapons and the fighting styles. Weapon codes run without gaps from 1 to 78, with 0
 * for no weapon, which lets `nweapons` be both the count and the last number. Related weapons are
 * not always neighbours: HandAxe is 1 and Hatchet 53, so a kind of weapon is better described by a
 * `WeaponSet` than by a range.
 */
#pragma once

#include <cstdint>

#include "core/base/code.h"

namespace stargen {

enum class weaponcode : std::uint8_t {
    NoWeapon = 0,
    HandAxe = 1,
    BattleAxe = 2,
    FootmansFlail = 3,
    Club = 4,
    HorsemansFlail = 5,
    FootmansMace = 6,
    WarHammer = 7,
    HorsemansMace = 8,
    MorningStar = 9,
    LongBow = 10,
    ShortBow = 11,
    CompositeBow = 12,
    HeavyCrossbow = 13,
    LightCrossbow = 14,
    Derringer = 15,
    ArmyRevolver = 16,
    NavyRevolver = 17,
    Knife = 18,
    Bardiche = 19,
    Glaive = 20,
    GlaiveGuisarme = 21,
    Guisarme = 22,
    GuisarmeVolgue = 23,
    Halberd = 24,
    Voluge = 25,
    MilitaryFork = 26,
    Partisan = 27,
    Ranseur = 28,
    Spetum = 29,
    Carbine = 30,
    Rifle = 31,
    RepeatingCarbine = 32,
    RepeatingRifle = 33,
    Scattergun = 34,
    Shotgun = 35,
    Sling = 36,
    StaffSling = 37,
    Harpoon = 38,
    Javelin = 39,
    Spear = 40,
    Trident = 41,
    BastardSword = 42,
    BroadSword = 43,
    Cutlass = 44,
    Foil = 45,
    Kopesh = 46,
    LongSword = 47,
    Machete = 48,
    Rapier = 49,
    Saber = 50,
    Scimitar = 51,
    ShortSword = 52,
    Hatchet = 53,
    MilitaryPick = 54,
    Dagger = 55,
    Lance = 56,
    BecDeCorbin = 57,
    Katana = 58,
    TwoHandedSword = 59,
    Chain = 60,
    Sai = 61,
    Nunchaku = 62,
    BoStick = 63,
    Arquebus = 64,
    HandGunne = 65,
    Caliver = 66,
    Musket = 67,
    BeltPistol = 68,
    HorsePistol = 69,
    MilitaryDart = 70,
    Sickle = 71,
    Staff = 72,
    Lasso = 73,
    Net = 74,
    Boxing = 75,
    MartialArts = 76,
    Wrestling = 77,
    Hoopak = 78,
};
constexpr weaponcode lastcode(weaponcode) { return weaponcode::Hoopak; }

using WeaponSet = CodeSet<weaponcode>;

// The argument `weaponcode{}` is NoWeapon, but its value is ignored; only its type matters, to
// choose the right `lastcode`. The result is 78 and follows when `lastcode` is moved to a new last
// weapon.
inline constexpr int nweapons = number(lastcode(weaponcode{}));

// The fighting styles.
enum class stylecode : std::uint8_t {
    // Styles have no zero code, so 0 cannot be read as a style.
    StyleBonus1 = 1,
    OneHandStyle2 = 2,
    ShieldStyle = 3,
    TwoHandStyle = 4,
    TwoWeaponStyle = 5,
    TwoWeaponStyle2 = 6,
    MissileStyle = 7,
    SaddleStyle = 8,
    ThrownStyle = 9,
    SpecialStyle = 10,
};
constexpr stylecode lastcode(stylecode) { return stylecode::SpecialStyle; }

}  // namespace stargen
