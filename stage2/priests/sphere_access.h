#pragma once

#include "core/state/codes/priests.h"

namespace stargen::stage2 {

// The spheres open to a character, each one way or the other.
struct SphereAccess {
    SphereSet major, minor;

    constexpr bool has(spherecode sphere) const { return major.has(sphere) || minor.has(sphere); }
};

}  // namespace stargen::stage2
