#pragma once

#include "core/base/number.h"
#include "core/base/text.h"

namespace stargen {

// The percentages.
struct ThiefSkills {
    Integer pickpockets, openlocks, findtraps, removetraps, movesilently, hideinshadows, detectnoise, climbwalls;
    Integer readlanguages, detectmagic, detectillusion, bribeofficial, digtunnel, escapebonds;

    bool operator==(const ThiefSkills&) const = default;
};

struct ThiefTraining {
    bool splittraps{};  // true: finding and removing traps are one ability
    Text<30> findtrapslabel = "FT";
    Integer thiefbonuspoints;
    bool wildernessnote{};  // Move Silently or Hide in Shadows was among the skills to raise

    bool operator==(const ThiefTraining&) const = default;
};

}  // namespace stargen
