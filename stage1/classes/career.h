#pragma once

#include "core/rules/levels.h"

namespace stargen::stage1 {

// Whether the character's class, or the class of one of its phases, is among these.
inline bool hasclass(const Character& c, const ClassSet& classes) {
    return classes.has(c.charclass) || hasphase(c, classes);
}

}  // namespace stargen::stage1
