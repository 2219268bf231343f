#pragma once

#include <string_view>

#include "core/state/character.h"

namespace stargen {

// Languages stand at the head of the list of specifics, in the order in which they were learned.
inline void addlanguage(Character& c, std::string_view language) {
    ++c.langnum;
    c.profspecific[c.langnum] = language;
}

}  // namespace stargen
