#pragma once

#include "core/base/writer.h"
#include "core/state/character.h"

namespace stargen::stage4 {

// The first section of the sheet: all that the player looks up most often.
void sheetfront(Character& c, Writer& sheet);

}  // namespace stargen::stage4
