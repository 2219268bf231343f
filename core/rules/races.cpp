#include "core/rules/races.h"

namespace stargen {
namespace {

// clang-format off
constexpr Array<LevelMaxima, racecode::Human, racecode::AnimalFolk> builtinmaxima{
    // warrior, priest, wizard, rogue
    {30, 30, 30, 30},  // Human
    {14, 14, 12, 12},  // Half-Elf
    {14, 12, 15, 12},  // Elf
    {15, 10,  0, 12},  // Dwarf
    {11,  9, 15, 13},  // Gnome
    { 9,  8,  0, 15},  // Halfling
    {10,  4,  0,  8},  // Half-Orc
    {12,  4,  0,  0},  // Half-Ogre
    {11,  7,  0, 11},  // Aarakocra
    {12, 12,  0,  0},  // Alaghi
    {12,  8,  0,  9},  // Bugbear
    {10,  7,  0,  9},  // Bullywug
    {12, 14, 12, 12},  // Centaur
    {12,  9,  0, 11},  // Flind
    {11,  8,  0,  9},  // Giff
    { 9,  0, 12, 15},  // Githzerai
    {11,  9,  0, 11},  // Gnoll
    {10,  9,  0, 12},  // Goblin
    {11,  9,  0, 12},  // Hobgoblin
    { 8,  9,  0, 12},  // Kobold
    {12,  7,  0,  9},  // Lizard Folk
    {12,  7,  8, 10},  // Minotaur
    {10, 10, 10,  8},  // Mongrel Folk
    {12,  3,  0,  0},  // Ogre
    {10,  9,  0, 11},  // Orc
    {11,  0,  0, 11},  // Satyr
    {14, 12,  0,  0},  // Swanmay
    {16, 12,  0,  0},  // Thri-Kreen
    {12,  7,  0, 10},  // Wemic
    {13, 13, 13, 13},  // Bariaur
    {12, 10, 14, 15},  // Tiefling
    {14, 15, 12,  9},  // Aasimar
    {15, 15,  0,  0},  // Shedu
    {16, 16,  0,  0},  // Lammasu
    {11,  6,  7,  7},  // Firbolg
    { 8,  7,  6, 10},  // Verbeeg
    {11,  6,  5,  7},  // Voadkyn
    { 1,  1,  1,  1},  // Genasi
    {15,  0, 12,  0},  // Rogue Modron
    {30, 30, 30, 30},  // Githyanki
    {10, 12, 30, 30},  // Silvanesti Elf
    {14, 30, 30, 12},  // Qualinesti Elf
    {30,  7,  0, 30},  // Kagonesti Elf
    {30, 30, 30,  0},  // Dargonesti Elf
    {30, 30, 30,  0},  // Dimernesti Elf
    {14, 12, 15,  0},  // Chaasi Elf
    {15, 10,  0, 12},  // Aghar Dwarf
    {30, 10,  0,  8},  // Hylar Dwarf
    {30, 10,  0,  8},  // Thiewar Dwarf
    {15, 10,  0, 12},  // Daergar Dwarf
    {30, 10,  0, 10},  // Neidar Dwarf
    {15, 10,  0, 12},  // Nyglai Dwarf
    {15, 10,  0, 12},  // Fienawar Dwarf
    {30, 10,  0,  0},  // Zakhar Dwarf
    { 5, 12,  0, 30},  // Kender
    {10,  8,  0,  0},  // Jarak Sinn
    {10,  8,  0,  0},  // Bakali
    {30, 30, 30, 30},  // Irda Ogre
    {11,  9, 15, 13},  // Krynn Gnomoi
    {11,  9, 15, 13},  // Tinker Gnome
    {16, 16, 16, 16},  // Animal Folk
};
// clang-format on

}  // namespace

int racemaximum(const Character& c, racecode race, levelgroup group) {
    return iscampaignrace(race) ? c.racemaxlevel[race][group] : builtinmaxima[race][group];
}

}  // namespace stargen
