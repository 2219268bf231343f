// A personality line marks its verb: a leading "*" stands for "is", a leading "$" for "has", and a "!" goes before
// the "s" that a question drops ("know!s gems").
#pragma once

#include <string>
#include <string_view>

#include "core/screens/dialogue.h"
#include "core/state/character.h"

namespace stargen::stage3 {

// Draws the four `personalitylines`: quirks, and perhaps a motivation for the first.
void choosepersonality(Character& c, Dialogue& ask);

// "Does Tom know gems" and "Tom knows gems".
std::string traitquestion(std::string_view name, std::string_view line);
std::string traitsentence(std::string_view name, std::string_view line);

}  // namespace stargen::stage3
