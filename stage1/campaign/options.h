#pragma once

#include "core/screens/dialogue.h"
#include "core/state/character.h"
#include "platform/disk.h"

namespace stargen::stage1 {

// Settles the campaign's options, starting from the settings file and rewriting it, and then its own races.
void campaignoptions(Character& c, Dialogue& ask, Disk& disk);

}  // namespace stargen::stage1
