#pragma once

#include "core/state/character.h"

namespace stargen::stage2 {

// The areas of concern that suit the character and that it does not hold yet; Generic stays on offer. A named sect
// is bound to the areas of its kind of priest at the first pick only.
FocusSet offeredareas(const Character& c, bool firstpick);

}  // namespace stargen::stage2
