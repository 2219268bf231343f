/*
 * Fixes the order, names and prices of the spheres on sale. The table counts from 1 and the shop
 * derives its answers from a row's position: Animal, the second row, is 3 for minor and 4 for
 * major access. Moving a row therefore renumbers others, and adding one shifts Done from the 57
 * that the screen text spells out.
 */
#pragma once

#include <string_view>

#include "core/base/array.h"
#include "core/state/codes/priests.h"

namespace stargen::stage2 {

struct ListedSphere {
    spherecode code;
    std::string_view name;
    // Full prices, not steps: major access to Animal costs 10, not 5 + 10.
    int minorcost, majorcost;
};

// The spheres as the menus list them: alphabetically, with the four elements indented below Elemental.
inline constexpr Array<ListedSphere, 1, 28> spherelist{
    {spherecode::All, "All", 3, 5},
    {spherecode::Animal, "Animal", 5, 10},
    {spherecode::Astral, "Astral", 3, 5},
    {spherecode::Chaos, "Chaos", 3, 5},
    {spherecode::Charm, "Charm", 5, 10},
    {spherecode::Combat, "Combat", 5, 10},
    {spherecode::Creation, "Creation", 5, 10},
    {spherecode::Divination, "Divination", 5, 10},
    {spherecode::Elemental, "Elemental", 10, 15},
    {spherecode::Air, " Air", 3, 5},
    {spherecode::Earth, " Earth", 3, 5},
    {spherecode::Fire, " Fire", 3, 5},
    {spherecode::Water, " Water", 3, 5},
    {spherecode::Guardian, "Guardian", 3, 5},
    {spherecode::Healing, "Healing", 5, 10},
    {spherecode::Law, "Law", 5, 10},
    {spherecode::Necromantic, "Necromantic", 5, 10},
    {spherecode::Numbers, "Numbers", 5, 10},
    {spherecode::Plant, "Plant", 5, 10},
    {spherecode::Protection, "Protection", 5, 10},
    {spherecode::Summoning, "Summoning", 5, 10},
    {spherecode::Sun, "Sun", 3, 5},
    {spherecode::Thought, "Thought", 5, 10},
    {spherecode::Time, "Time", 5, 10},
    {spherecode::Travelers, "Travelers", 3, 5},
    {spherecode::War, "War", 3, 5},
    {spherecode::Wards, "Wards", 5, 10},
    {spherecode::Weather, "Weather", 3, 5},
};

}  // namespace stargen::stage2
