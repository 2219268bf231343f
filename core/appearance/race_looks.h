#pragma once

#include "core/appearance/description.h"

namespace stargen {

// Draws one description.
using Looks = void (*)(Description&);

// The way to describe a race or sub-race with looks of its own; null for any other.
Looks racelooks(const Character& c);

}  // namespace stargen
