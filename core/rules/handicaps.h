/*
 * Prices the standard handicaps in disadvantage points, by a table with one row for each code and
 * a function that adds the dwarf's extra to the row's cost.
 */
#pragma once

#include <string_view>

#include "core/state/character.h"

namespace stargen {

struct StandardHandicap {
    std::string_view name;
    int cost;
    // Added to the cost for a dwarf. Rows that leave it out keep 0, so they cost the same for any
    // race.
    int dwarfextra = 0;
};

// Rows are found by the position of their disadvantagecode, so table and enumeration must keep the
// same order. The moderate and severe forms of a handicap are separate codes with separate prices,
// not one code with a degree.
inline constexpr ByCode<disadvantagecode, StandardHandicap> handicaptable{
    {.name = "Allergies, moderate", .cost = 3},
    {.name = "Allergies, severe", .cost = 8},
    {.name = "Bad-Tempered", .cost = 6, .dwarfextra = 1},
    {.name = "Bruise Easily", .cost = 8},
    {.name = "Clumsy, moderate", .cost = 4},
    {.name = "Clumsy, severe", .cost = 8},
    {.name = "Colorblind", .cost = 3},
    {.name = "Compulsive Honesty", .cost = 8},
    {.name = "Cowardice, moderate", .cost = 7},
    {.name = "Cowardice, severe", .cost = 15},
    {.name = "Deep Sleeper", .cost = 7},
    {.name = "Fanaticism", .cost = 8},
    {.name = "Greed", .cost = 7, .dwarfextra = 1},
    {.name = "Irritating Personality", .cost = 6},
    {.name = "Lazy", .cost = 7},
    {.name = "Powerful Enemy", .cost = 10},
    {.name = "Phobia: Crowds, moderate", .cost = 4},
    {.name = "Phobia: Crowds, severe", .cost = 10},
    {.name = "Phobia: Darkness, moderate", .cost = 5},
    {.name = "Phobia: Darkness, severe", .cost = 11},
    {.name = "Phobia: Enclosed Spaces, moderate", .cost = 5},
    {.name = "Phobia: Enclosed Spaces, severe", .cost = 11},
    {.name = "Phobia: Heights, moderate", .cost = 5},
    {.name = "Phobia: Heights, severe", .cost = 10},
    {.name = "Phobia: Magic, moderate", .cost = 8},
    {.name = "Phobia: Magic, severe", .cost = 14},
    {.name = "Phobia: Monster (specific), moderate", .cost = 4},
    {.name = "Phobia: Monster (specific), severe", .cost = 9},
    {.name = "Phobia: Snakes, moderate", .cost = 5},
    {.name = "Phobia: Snakes, severe", .cost = 10},
    {.name = "Phobia: Spiders, moderate", .cost = 5},
    {.name = "Phobia: Spiders, severe", .cost = 10},
    {.name = "Phobia: Undead, moderate", .cost = 8},
    {.name = "Phobia: Undead, severe", .cost = 14},
    {.name = "Phobia: Water, moderate", .cost = 6},
    {.name = "Phobia: Water, severe", .cost = 12},
    {.name = "Tongue-Tied", .cost = 6},
    {.name = "Unlucky", .cost = 8},
};

// The disadvantage points that a handicap accounts for in this character.
constexpr int handicapcost(const Character& c, disadvantagecode handicap) {
    const StandardHandicap& row = handicaptable[handicap];
    // Race is read at each call, so a cost worked out before a change of race may no longer hold.
    // Greed costs 7, and 8 for a Dwarf; Lazy costs 7 for both. The test is for the code Dwarf
    // itself.
    return row.cost + (c.race == racecode::Dwarf ? row.dwarfextra : 0);
}

}  // namespace stargen
