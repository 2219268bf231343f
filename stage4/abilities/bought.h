// The lists of what was bought with character points.
#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The class abilities, extra daily spells and restrictions.
void classpointabilities(const Character& c, Writer& sheet);
void characterpointtraits(const Character& c, Writer& sheet);

}  // namespace stargen::stage4
