/*
 * Numbers the campaign settings and what depends on them: planes, factions, race rules, tribes and
 * domains of origin. Milieus and planes are matched by position with `milieunames` and
 * `planenames`, so those lists must change together with the enums. Each enum here has a zero for
 * none, except `milieucode`.
 */
#pragma once

#include <cstdint>

#include "core/base/code.h"

namespace stargen {

// The campaign or era.
enum class milieucode : std::uint8_t {
    // Numbering starts at 1, so a value-initialised `milieucode` is 0, which is no setting; a real
    // one has to be assigned before names are looked up with it.
    StoneAge = 1,
    BronzeAge = 2,
    RomanEra = 3,
    DarkAges = 4,
    Crusades = 5,
    LateMedieval = 6,
    MiddleEast = 7,
    Oriental = 8,
    EarlyModern = 9,
    VictorianEra = 10,
    Planescape = 11,
    Dragonlance = 12,
    Ravenloft = 13,
};
constexpr milieucode lastcode(milieucode) { return milieucode::Ravenloft; }

using MilieuSet = CodeSet<milieucode>;

// The order is only roughly alphabetical: Abyss (4) follows Astral (3), and Gehenna (18) follows
// Ice (17). A search that expects sorted names would miss entries, and related planes are not
// neighbours, as Air is 1 and Water is 34.
enum class planecode : std::uint8_t {
    NoPlane = 0,
    Air = 1,
    Ash = 2,
    Astral = 3,
    Abyss = 4,
    Acheron = 5,
    Arborea = 6,
    Arcadia = 7,
    Baator = 8,
    Beastlands = 9,
    Bytopia = 10,
    Carceri = 11,
    Dust = 12,
    Earth = 13,
    Elysium = 14,
    Ethereal = 15,
    Fire = 16,
    Ice = 17,
    Gehenna = 18,
    GrayWaste = 19,
    Lightning = 20,
    Limbo = 21,
    Magma = 22,
    Mechanus = 23,
    Minerals = 24,
    MtCelestia = 25,
    Ooze = 26,
    Outlands = 27,
    Pandemonium = 28,
    Radiance = 29,
    Salt = 30,
    Smoke = 31,
    Steam = 32,
    Vacuum = 33,
    Water = 34,
    Ysgard = 35,
};
constexpr planecode lastcode(planecode) { return planecode::Ysgard; }

enum class factioncode : std::uint8_t {
    NoFaction = 0,
    Athar = 1,
    BelieversOfTheSource = 2,
    BleakCabal = 3,
    Doomguard = 4,
    DustFolk = 5,
    Fated = 6,
    FraternityOfOrder = 7,
    FreeLeague = 8,
    Harmonium = 9,
    Mercykillers = 10,
    RevolutionaryLeague = 11,
    SignOfOne = 12,
    SocietyOfSensation = 13,
    TranscendentOrder = 14,
    Xaositects = 15,
    AnarchsGuild = 16,
    Dispossessed = 17,
    RingGivers = 18,
    Converts = 19,
    OrderOfPlanesMilitant = 20,
    Guardians = 21,
    VerdantGuild = 22,
    Merkhants = 23,
    Outsiders = 24,
};
constexpr factioncode lastcode(factioncode) { return factioncode::Outsiders; }

// Which races a campaign of Ravenloft natives admits.
enum class racerulecode : std::uint8_t {
    NoRaceRule = 0,
    StrictRequirements = 1,
    UsualRaces = 2,
    AnyRace = 3,
};
constexpr racerulecode lastcode(racerulecode) { return racerulecode::AnyRace; }

// The tribe of a Half-Vistani.
enum class heritagecode : std::int8_t {
    // The base type is signed, here and in `domaincode`, so a number below zero can be held and a
    // range check has to test both ends.
    NoHeritage = 0,
    Kamil = 1,
    Equaar = 2,
    Vatraska = 3,
    Naiat = 4,
    Corvara = 5,
    Canjar = 6,
    Zarovan = 7,
};
constexpr heritagecode lastcode(heritagecode) { return heritagecode::Zarovan; }

// The Ravenloft domains of origin. Two carry the same name.
enum class domaincode : std::int8_t {
    // Because two domains share a name, a domain has to be kept and compared by its code; a search
    // by name would stop at the first of the two.
    NoDomain = 0,
    AbberNomad = 1,
    Barovia = 2,
    Barovian = 3,
    Borcan = 4,
    Cavitus = 5,
    Dementlieu = 6,
    Falkovnian = 7,
    GHenna = 8,
    Gundarakite = 9,
    HarAkir = 10,
    Hazlan = 11,
    Invidian = 12,
    Kartakan = 13,
    Kalidnay = 14,
    Lamordia = 15,
    Mordent = 16,
    Mulan = 17,
    Necropolis = 18,
    Nosos = 19,
    NovaVaasan = 20,
    Odiare = 21,
    Paridon = 22,
    Pharazian = 23,
    SecondPharazian = 24,
    Rashimi = 25,
    Richemulot = 26,
    Sebuan = 27,
    Sithican = 28,
    Souragne = 29,
    Tepestani = 30,
    Tovag = 31,
    Valachan = 32,
    Vechor = 33,
    Vorostokov = 34,
};
constexpr domaincode lastcode(domaincode) { return domaincode::Vorostokov; }

}  // namespace stargen
