/*
 * Holds what is known of a character's familiar; the wild chance starts at 200, outside the
 * percentages 0 to 100, to mark a question not yet asked.
 */
#pragma once

#include "core/base/number.h"
#include "core/base/text.h"

namespace stargen {

inline constexpr int chancenotasked = 200;

struct Familiar {
    bool hasfamiliar{}, familiarbites{}, familiarhastalent{};
    Byte familiarkind, familiarhp;
    Text<40> familiarname;
    Text<26> familiaranimal = "No familiar yet";
    Byte familiarwildchance = chancenotasked;  // per cent
    Text<50> wildcattalent;
    Text<50> wildcatdefense = "Wild Cat Defense";

    bool operator==(const Familiar&) const = default;
};

}  // namespace stargen
