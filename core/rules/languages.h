#pragma once

#include <string_view>

#include "core/state/character.h"

namespace stargen {

// Counts one more language; past the largest count the program ends with the run-time error.
inline void inclangnum(Character& c) { ++c.langnum; }

// Languages stand at the head of the list of specifics, in the order in which they were learned.
inline void addlanguage(Character& c, std::string_view language) {
    inclangnum(c);
    c.profspecific[c.langnum] = language;
}

}  // namespace stargen
