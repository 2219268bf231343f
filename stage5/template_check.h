#pragma once

#include <string>
#include <vector>

#include "core/handoff/files.h"
#include "core/state/character.h"

namespace stargen::stage5 {

// The next template of the file, which must be the one that stage 4 wrote for the character just loaded: it says who
// the character is as stage 4 writes it from the record, trailing blanks aside, and it is whole. After the last
// character of the set the file must end, but for what editors leave there: empty lines, blanks and the old end-of-file
// mark. Anything else is run-time error 201, as stage 4 has to be run again.
std::vector<std::string> templatefor(const Character& c, InputFile& templatefile, bool lastcharacter);

}  // namespace stargen::stage5
