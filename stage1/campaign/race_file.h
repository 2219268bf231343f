// The campaign's own races on disk: for each one its name and 28 numbers, one to a line.
#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"
#include "platform/disk.h"

namespace stargen::stage1 {

// The races of the file, if there is one, take the place of the campaign's. A slot without a race has no name.
void loadraces(Character& c, Dialogue& ask, Disk& disk);
void saveraces(const Character& c, Disk& disk);

}  // namespace stargen::stage1
