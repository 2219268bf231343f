#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// What a wizard studies and may learn. One who also draws on spheres gets the access to them.
void wizardnotes(Character& c, Writer& sheet);

// The schools open to the character, the first on the open line, and an empty line.
void schoolaccesslist(const Character& c, Writer& sheet);

// Room to note the spells that a caster of this kind has researched.
void researchlog(Writer& sheet, std::string_view kind);

}  // namespace stargen::stage4
