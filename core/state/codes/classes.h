/*
 * Gives numbers to the classes of a character, the groups they fall into, wizard schools, kinds of
 * chronomancer, non-adventurer grades and kits. The numbers pick entries in tables such as
 * `builtinclassnames` and `kitflag`, so an enum and the tables that follow it must keep the same
 * order. `lastcode` marks the upper end of each enum, and `chronocode`, whose valid numbers have a
 * gap, adds its own `isvalid`. Where an enum has a zero, it is also the value that `{}` gives.
 */
#pragma once

#include <cstdint>

#include "core/base/code.h"

namespace stargen {

// Combinations have codes of their own and are not built from the numbers of their parts:
// FighterCleric is 16, not some mix of 1 and 2. They do not form one block either, since Bard (26)
// sits between two of them, so a range test cannot tell single classes from combinations.
enum class classcode : std::uint8_t {
    NoClass = 0,
    Fighter = 1,
    Cleric = 2,
    Magician = 3,
    Thief = 4,
    Paladin = 5,
    Ranger = 6,
    Druid = 7,
    Abjurer = 8,
    Conjuror = 9,
    Diviner = 10,
    Enchanter = 11,
    Illusionist = 12,
    Invoker = 13,
    Necromancer = 14,
    Transmuter = 15,
    FighterCleric = 16,
    FighterMagician = 17,
    FighterThief = 18,
    FighterIllusionist = 19,
    ClericMagician = 20,
    ClericThief = 21,
    MagicianThief = 22,
    IllusionistThief = 23,
    FighterClericMagician = 24,
    FighterMagicianThief = 25,
    Bard = 26,
    FighterClericThief = 27,
    RangerCleric = 28,
    RangerMagician = 29,
    RangerThief = 30,
    IceWizard = 31,
    Psionicist = 32,
    FighterPsionicist = 33,
    ThiefPsionicist = 34,
    FireWizard = 35,
    AirWizard = 36,
    EarthWizard = 37,
    WaterWizard = 38,
    ClericIllusionist = 39,
    WildMage = 40,
    ClericPsionicist = 41,
    MagicianPsionicist = 42,
    FighterMagicianPsionicist = 43,
    FighterThiefPsionicist = 44,
    FighterClericPsionicist = 45,
    ClericMagicianPsionicist = 46,
    ClericThiefPsionicist = 47,
    MagicianThiefPsionicist = 48,
    // BardPsionicist and PsionicistBard (56) are two codes with two names, so a test for one does
    // not catch the other.
    BardPsionicist = 49,
    RangerPsionicist = 50,
    FighterBard = 51,
    RangerBard = 52,
    ClericBard = 53,
    MagicianBard = 54,
    ThiefBard = 55,
    PsionicistBard = 56,
    HumanoidShaman = 57,
    ShamanWitchdoctor = 58,
    Witchdoctor = 59,
    NonAdventurer = 60,
    Alchemist = 61,
    Geometrist = 62,
    ShadowWizard = 63,
    SongWizard = 64,
    Runecaster = 65,
    Chronomancer = 66,
    FighterRunecaster = 67,
    Dimensionalist = 68,
    ForceWizard = 69,
    Mentalist = 70,
    Artificer = 71,
    Crusader = 72,
    Monk = 73,
    Shaman = 74,
    Undead = 75,
    SolamnicKnight = 76,
    Tinker = 77,
    Avenger = 78,
    Anchorite = 79,
    Arcanist = 80,
    Gypsy = 81,
    // An alias of zero: the value alone cannot tell a dual-class character from one without a
    // class, and a switch cannot list both names.
    DualClass = NoClass,  // in `charclass`: the classes are those of the phases
};
constexpr classcode lastcode(classcode) { return classcode::Gypsy; }

using ClassSet = CodeSet<classcode>;

// The five groups that each have a level and a maximum of their own.
enum class levelgroup : std::uint8_t {
    Warrior = 1,
    Priest = 2,
    Wizard = 3,
    Rogue = 4,
    Psionicist = 5,
};
constexpr levelgroup lastcode(levelgroup) { return levelgroup::Psionicist; }

// What an undead attacks as.
enum class classgroup : std::uint8_t {
    // Rogue is 3 and Wizard is 4 here, the reverse of `levelgroup`, so a cast between the two
    // enums would swap them.
    NoGroup = 0,
    Warrior = 1,
    Priest = 2,
    Rogue = 3,
    Wizard = 4,
    NonClassed = 5,
};
constexpr classgroup lastcode(classgroup) { return classgroup::NonClassed; }

// A wizard's specialist school.
enum class schoolcode : std::uint8_t {
    NoSpecialty = 0,
    Abjurer = 1,
    AirWizard = 2,
    Alchemist = 3,
    Transmuter = 4,
    Conjuror = 5,
    Diviner = 6,
    EarthWizard = 7,
    Enchanter = 8,
    FireWizard = 9,
    Geometrist = 10,
    IceWizard = 11,
    Illusionist = 12,
    Invoker = 13,
    Necromancer = 14,
    ShadowWizard = 15,
    SongWizard = 16,
    WaterWizard = 17,
    WildMage = 18,
    Dimensionalist = 19,
    ForceMage = 20,
    Mentalist = 21,
    Artificer = 22,
};
constexpr schoolcode lastcode(schoolcode) { return schoolcode::Artificer; }

using SchoolSet = CodeSet<schoolcode>;

enum class chronocode : std::uint8_t {
    NoChronomancy = 0,
    StandardChronomancer = 1,
    TemporalChampion = 2,
    TemporalRaider = 3,
    ChronomancerPriest = 4,
    NotAllowed = 69,  // the campaign has no chronomancers
};
constexpr chronocode lastcode(chronocode) { return chronocode::ChronomancerPriest; }
// An upper bound alone would refuse NotAllowed: 4 passes the first test, 69 passes the second, and
// 5 to 68 fail both.
constexpr bool isvalid(chronocode kind) { return kind <= lastcode(kind) || kind == chronocode::NotAllowed; }

// The grade of a non-adventurer.
enum class gradecode : std::uint8_t {
    NoGrade = 0,
    Apprentice = 1,
    Skilled = 2,
    Master = 3,
};
constexpr gradecode lastcode(gradecode) { return gradecode::Master; }

enum class kitnum : std::uint8_t {
    NoKit = 0,
    Acrobat = 1,
    Amazon = 2,
    AnimalMaster = 3,
    Assassin = 4,
    Barbarian = 5,
    Beggar = 6,
    Cavalier = 7,
    Diplomat = 8,
    Explorer = 9,
    Gladiator = 10,
    Jester = 11,
    Mariner = 12,
    Merchant = 13,
    Mystic = 14,
    Noble = 15,
    Outlaw = 16,
    PeasantHero = 17,
    Pirate = 18,
    Pugilist = 19,
    Rider = 20,
    Savage = 21,
    Scholar = 22,
    Scout = 23,
    Sharpshooter = 24,
    Soldier = 25,
    Smuggler = 26,
    Spy = 27,
    Swashbuckler = 28,
    Thug = 29,
    Weaponmaster = 30,
};
constexpr kitnum lastcode(kitnum) { return kitnum::Weaponmaster; }

using KitSet = CodeSet<kitnum>;

}  // namespace stargen
