#pragma once

#include "core/state/character.h"

namespace stargen::stage2 {

// Repeats an attempt until it is true, each time from the same character. Only a focus that was chosen on the way is
// remembered, with its free proficiency, so that the priest has just to confirm it.
void untilaccepted(Character& c, auto attempt) {
    Character start = c;
    const bool hadfocus = c.focuscopy != focuscode::NoFocus;
    while (!attempt()) {
        if (!hadfocus) {
            start.focuscopy = c.focuscopy;
            start.sectfreeprof = c.sectfreeprof;
        }
        c = start;
    }
}

}  // namespace stargen::stage2
