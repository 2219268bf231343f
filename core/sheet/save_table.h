// The frame that the table of saving throws shares with that of the fear, horror and madness checks.
#pragma once

#include <string>

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen {

// Whether a dual-class character keeps the saves of the former classes.
void dualclasssavenote(const Character& c, Writer& sheet);

// "Level" and the label of a row of the level table, lined up with that of the last row.
std::string saverowlabel(const Character& c, int row);

}  // namespace stargen
