// What each number of a campaign race may be. The editor asks within these bounds, and the race file, which only the
// editor writes, is held to them when it is read.
#pragma once

#include <algorithm>
#include <optional>

#include "core/state/character.h"

namespace stargen::stage1 {

struct Bounds {
    int low, high;

    constexpr bool holds(int value) const { return between(value, low, high); }
};

// The groups whose maximum levels a campaign race has.
inline constexpr auto editedgroups = codesfrom<levelgroup::Warrior, levelgroup::Rogue>;

inline constexpr Bounds minimumscore{3, 16};
// A maximum score is never below the minimum.
constexpr Bounds maximumscore(int minimum) { return {std::max(12, minimum), 18}; }

inline constexpr Array<Bounds, levelgroup::Warrior, levelgroup::Rogue> maximumlevels{
    {5, maxlevel}, {0, maxlevel}, {0, maxlevel}, {0, maxlevel}};

inline constexpr Bounds racemodifier{-2, 2};

struct StatBounds {
    Bounds bounds;
    std::optional<racestat> notbelow;  // the minimum height of the same sex
};

// Heights are in inches.
inline constexpr Array<StatBounds, racestat::ShortestMale, racestat::ArmorClass> racestats{
    {{12, 100}},                            // shortest male
    {{12, 200}, racestat::ShortestMale},    // tallest male
    {{12, 100}},                            // shortest female
    {{12, 200}, racestat::ShortestFemale},  // tallest female
    {{3, 96}},                              // movement
    {{0, 10}},                              // natural armour class
};

// The bounds of one of a race's `customracestats`, once those before it are known.
constexpr Bounds statbounds(const auto& stats, racestat stat) {
    const StatBounds& row = racestats[stat];
    if (!row.notbelow) return row.bounds;
    return {std::max(row.bounds.low, int{stats[*row.notbelow]}), row.bounds.high};
}

}  // namespace stargen::stage1
