// The disciplines and modes of psionics, and the levels at which they come.
#pragma once

#include <string_view>

#include "core/state/character.h"

namespace stargen {

inline constexpr ByCode<disciplinecode, std::string_view> disciplinenames{
    "Clairsentience", "Psychokinesis", "Psychometabolism", "Psychoportation", "Telepathy"};
inline constexpr ByCode<attackmodecode, std::string_view> attackmodenames{"Ego Whip", "Id Insinuation", "Mind Thrust",
                                                                          "Psionic Blast", "Psychic Crush"};
inline constexpr ByCode<defensemodecode, std::string_view> defensemodenames{
    "Mind Blank", "Thought Shield", "Mental Barrier", "Tower of Iron Will", "Intellect Fortress"};

// A character takes up to five of each, one after another.
inline constexpr int psionicslots = 5;
using SlotLevels = Array<int, 1, psionicslots>;

struct PsionicThresholds {
    SlotLevels disciplinelevels, attacklevels, defenselevels;
};

PsionicThresholds psionicthresholds(const Character& c);

inline bool haspsionicistpowers(const Character& c) { return c.ispsionicist || c.udpsionicist; }

}  // namespace stargen
