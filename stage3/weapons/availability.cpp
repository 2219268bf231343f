/*
 * Decides which weapons a character can have and trims its proficiencies to match.
 * weaponavailability fills the weaponavailable flags from the row of the era, adds what a bonus
 * brings and settles the Hoopak. dropunavailableweapons reads those flags, so they must be filled
 * first. grantunarmedstyles sets proficiencies without looking at them. All of them work on the
 * Character alone, and a repeated call piles nothing up.
 */
#include "stage3/weapons/availability.h"

#include "core/rules/weapon_bonuses.h"
#include "core/rules/weapons.h"

namespace stargen::stage3 {
namespace {

using enum bonuscode;
using enum milieucode;
using enum weaponcode;

// One row may serve several eras, but an era belongs in a single row: weaponavailability writes
// every flag for each row that matches, so a later match would replace an earlier one.
struct Arsenal {
    MilieuSet eras;
    WeaponSet weapons;
};

// Ravenloft has none of its own: each domain lives in one of these eras.
constexpr Arsenal arsenals[] = {
    {{StoneAge},
     {HandAxe, BattleAxe, Club, ShortBow, Knife, Sling, Harpoon, Javelin, Spear, Machete, Dagger, MilitaryDart, Staff,
      Lasso, Net}},
    {{BronzeAge},
     {BattleAxe, FootmansMace, WarHammer, HorsemansMace, LongBow, ShortBow, CompositeBow, Knife, Sling, StaffSling,
      Javelin, Spear, Trident, BroadSword, Dagger, Lance, MilitaryDart, Sickle, Staff}},
    {{RomanEra}, {BattleAxe,    Club,  FootmansMace, WarHammer, HorsemansMace, LongBow,    ShortBow,
                  CompositeBow, Knife, Javelin,      Spear,     Trident,       BroadSword, ShortSword,
                  Dagger,       Lance, MilitaryDart, Sickle,    Staff,         Lasso,      Net}},
    {{DarkAges},
     {BattleAxe, Club,         FootmansMace, HorsemansMace, LongBow,   ShortBow, CompositeBow, LightCrossbow,
      Knife,     StaffSling,   Javelin,      BroadSword,    LongSword, Saber,    ShortSword,   Dagger,
      Lance,     MilitaryDart, Sickle,       Staff,         Lasso,     Net}},
    {{Crusades}, {HandAxe,       BattleAxe,   FootmansFlail,  Club,     HorsemansFlail, FootmansMace,  WarHammer,
                  HorsemansMace, MorningStar, LongBow,        ShortBow, CompositeBow,   HeavyCrossbow, LightCrossbow,
                  Bardiche,      Glaive,      GlaiveGuisarme, Guisarme, GuisarmeVolgue, Halberd,       Voluge,
                  MilitaryFork,  StaffSling,  Javelin,        Spear,    BastardSword,   BroadSword,    LongSword,
                  Saber,         ShortSword,  MilitaryPick,   Dagger,   Lance,          BecDeCorbin,   TwoHandedSword,
                  Sickle,        Staff,       Lasso,          Net}},
    {{LateMedieval, Dragonlance},
     {HandAxe,       BattleAxe,    FootmansFlail, Club,           HorsemansFlail, FootmansMace,   WarHammer,
      HorsemansMace, MorningStar,  LongBow,       ShortBow,       CompositeBow,   HeavyCrossbow,  LightCrossbow,
      Knife,         Bardiche,     Glaive,        GlaiveGuisarme, Guisarme,       GuisarmeVolgue, Halberd,
      Voluge,        MilitaryFork, Partisan,      Ranseur,        Spetum,         StaffSling,     Javelin,
      Spear,         BastardSword, BroadSword,    Cutlass,        Foil,           LongSword,      Rapier,
      Saber,         ShortSword,   MilitaryPick,  Dagger,         Lance,          TwoHandedSword, Staff,
      Lasso,         Net}},
    {{MiddleEast}, {BattleAxe, FootmansFlail, Club,     HorsemansFlail, FootmansMace, HorsemansMace, LongBow,
                    ShortBow,  CompositeBow,  Glaive,   Halberd,        MilitaryFork, Cutlass,       Kopesh,
                    LongSword, Saber,         Scimitar, ShortSword,     Lance,        Chain,         Staff}},
    {{Oriental}, {HandAxe,       BattleAxe, Club,     FootmansMace, HorsemansMace, ShortBow, CompositeBow,
                  LightCrossbow, Spear,     Trident,  Saber,        ShortSword,    Dagger,   Katana,
                  Chain,         Sai,       Nunchaku, BoStick,      Staff,         Lasso,    Net}},
    {{EarlyModern},
     {BattleAxe, FootmansMace,     WarHammer,      LongBow,     HeavyCrossbow, LightCrossbow, Knife,    Carbine,
      Rifle,     RepeatingCarbine, RepeatingRifle, Scattergun,  LongSword,     Rapier,        Arquebus, HandGunne,
      Caliver,   Musket,           BeltPistol,     HorsePistol, Staff,         Lasso,         Net}},
    {{VictorianEra}, {BattleAxe,    FootmansMace, WarHammer, LongBow,        HeavyCrossbow, LightCrossbow, Derringer,
                      ArmyRevolver, NavyRevolver, Knife,     RepeatingRifle, Shotgun,       Javelin,       Spear,
                      LongSword,    Machete,      Dagger,    Nunchaku,       Staff,         Lasso,         Net}},
    {{Planescape}, (allweapons - firearms) | WeaponSet{Arquebus}},
};

// Pairs a bonus with the one weapon that it makes available.
struct BonusWeapon {
    bonuscode bonus;
    weaponcode weapon;
};

// A Stone Age character with TridentBonus, for example, can have a Trident, which the row of that
// era lacks.
constexpr BonusWeapon availableinanyera[] = {
    {PickBonus, MilitaryPick}, {TridentBonus, Trident},     {JavelinBonus, Javelin},   {SlingBonus, Sling},
    {SpearBonus, Spear},       {WarHammerBonus, WarHammer}, {DartBonus, MilitaryDart},
};

}  // namespace

// The order matters: the row of the era assigns every flag, so the bonuses and the Hoopak have to
// come after it or they would be overwritten.
void weaponavailability(Character& c) {
    for (const Arsenal& arsenal : arsenals) {
        // For a milieu that is in no row nothing is assigned here, and the flags keep their
        // earlier values.
        if (!arsenal.eras.has(c.milieu)) continue;
        for (const weaponcode weapon : every<weaponcode>) c.weaponavailable[weapon] = arsenal.weapons.has(weapon);
    }
    // Or-ed in, so a missing bonus does not take away what the era offers.
    for (const BonusWeapon& row : availableinanyera) c.weaponavailable[row.weapon] |= hasbonus(c, {row.bonus});
    // Assigned, not or-ed: this test alone settles the Hoopak, whatever the row of the era said,
    // including the Planescape row that starts from allweapons.
    c.weaponavailable[Hoopak] = c.milieu == Dragonlance || c.race == racecode::Kender;
}

// It only clears flags; availability by itself gives no proficiency. A second call changes nothing
// unless the flags have changed in between, so it can follow each purchase, as it does in
// buygroup.
void dropunavailableweapons(Character& c) {
    for (const weaponcode weapon : every<weaponcode>) {
        c.weaponprof[weapon] &= c.weaponavailable[weapon] || unarmedstyles.has(weapon);
    }
}

void grantunarmedstyles(Character& c) {
    // Returns before any flag is touched, so styles that a weaponmaster already has are kept.
    if (c.kitflag[kitnum::Weaponmaster]) return;
    c.weaponprof[Boxing] = c.weaponprof[Wrestling] = true;
    // Or-ed, so Martial Arts that the character already has stay outside the Oriental milieu too.
    c.weaponprof[MartialArts] |= c.milieu == Oriental;
}

}  // namespace stargen::stage3
