#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage1 {

// The alignments open to this class, race and kind of character.
AlignmentSet alignmentsoffered(const Character& c);

// A character to whom no alignment is open goes back.
void choosealignment(Character& c, Dialogue& ask);

}  // namespace stargen::stage1
