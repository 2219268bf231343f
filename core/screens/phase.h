#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen {

// Runs a phase until it ends without a go-back; each try starts from the same character. A "??" ends with its try.
void redoable(Character& c, Dialogue& ask, auto phase) {
    const Character start = c;
    for (;;) {
        ask.goback = false;
        phase(c, ask);
        ask.autophase = false;
        if (!ask.goback) return;
        c = start;
    }
}

// Runs a phase that cannot be redone.
void once(Character& c, Dialogue& ask, auto phase) {
    phase(c, ask);
    ask.goback = ask.autophase = false;
}

}  // namespace stargen
