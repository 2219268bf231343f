#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"
#include "platform/disk.h"

namespace stargen::stage1 {

// Lets the user confirm, redefine, drop or add each of the campaign's five races. The race file is rewritten only if
// something changed.
void raceeditor(Character& c, Dialogue& ask, Disk& disk);

}  // namespace stargen::stage1
