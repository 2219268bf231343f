/*
 * Numbers the races, with the built-in ones from 1 to 61 and the campaign's own from 62 to 66, and
 * the finer choices of element and animal. The split between the two blocks is what `nraces`, the
 * two ranges and `iscampaignrace` rest on. A new built-in race has to come before Campaign1, and
 * the places that name AnimalFolk as the last one must then follow.
 */
#pragma once

#include <cstdint>

#include "core/base/code.h"

namespace stargen {

// The built-in races, then the five that a campaign may define for itself.
enum class racecode : std::uint8_t {
    NoRace = 0,
    Human = 1,
    HalfElf = 2,
    Elf = 3,
    Dwarf = 4,
    Gnome = 5,
    Halfling = 6,
    HalfOrc = 7,
    HalfOgre = 8,
    Aarakocra = 9,
    Alaghi = 10,
    Bugbear = 11,
    Bullywug = 12,
    Centaur = 13,
    Flind = 14,
    Giff = 15,
    Githzerai = 16,
    Gnoll = 17,
    Goblin = 18,
    Hobgoblin = 19,
    Kobold = 20,
    LizardFolk = 21,
    Minotaur = 22,
    MongrelFolk = 23,
    Ogre = 24,
    Orc = 25,
    Satyr = 26,
    Swanmay = 27,
    ThriKreen = 28,
    Wemic = 29,
    Bariaur = 30,
    Tiefling = 31,
    Aasimar = 32,
    Shedu = 33,
    Lammasu = 34,
    Firbolg = 35,
    Verbeeg = 36,
    Voadkyn = 37,
    Genasi = 38,
    RogueModron = 39,
    Githyanki = 40,
    SilvanestiElf = 41,
    QualinestiElf = 42,
    KagonestiElf = 43,
    DargonestiElf = 44,
    DimernestiElf = 45,
    ChaasiElf = 46,
    AgharDwarf = 47,
    HylarDwarf = 48,
    ThiewarDwarf = 49,
    DaergarDwarf = 50,
    NeidarDwarf = 51,
    NyglaiDwarf = 52,
    FienawarDwarf = 53,
    ZakharDwarf = 54,
    Kender = 55,
    JarakSinn = 56,
    Bakali = 57,
    IrdaOgre = 58,
    KrynnGnomoi = 59,
    TinkerGnome = 60,
    AnimalFolk = 61,
    Campaign1 = 62,
    Campaign2 = 63,
    Campaign3 = 64,
    Campaign4 = 65,
    Campaign5 = 66,
};
constexpr racecode lastcode(racecode) { return racecode::Campaign5; }

using RaceSet = CodeSet<racecode>;

// This is 61, the count of built-in races and not of all codes; it equals the last number because
// they start at 1 and have no gaps.
inline constexpr int nraces = number(racecode::AnimalFolk);
inline constexpr auto builtinraces = codesfrom<racecode::Human, racecode::AnimalFolk>;
// `builtinracenames` ends at AnimalFolk, so `startingnames` copies no names for these five and
// they keep the default text until a name is set.
inline constexpr auto campaignraces = codesfrom<racecode::Campaign1, racecode::Campaign5>;
// AnimalFolk (61) gives false and Campaign1 (62) gives true, while NoRace counts as not a campaign
// race. Only the lower end is tested, so the argument must already be a valid code.
constexpr bool iscampaignrace(racecode race) { return number(race) > nraces; }

// The element of a Genasi.
enum class elementcode : std::uint8_t {
    NoElement = 0,
    Air = 1,
    Earth = 2,
    Fire = 3,
    Water = 4,
};
constexpr elementcode lastcode(elementcode) { return elementcode::Water; }

// The kind of an Animal Folk.
enum class animalcode : std::uint8_t {
    NoAnimal = 0,
    Cat = 1,
    Crab = 2,
    Crane = 3,
    Dog = 4,
    Duck = 5,
    Fox = 6,
    Goldfish = 7,
    Monkey = 8,
    Rabbit = 9,
    Raccoon = 10,
    Rat = 11,
    Sparrow = 12,
};
constexpr animalcode lastcode(animalcode) { return animalcode::Sparrow; }

}  // namespace stargen
