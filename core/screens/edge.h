// The edge of the screen: where text breaks, and how many rows it takes.
#pragma once

#include <string_view>

#include "core/screens/screen.h"

namespace stargen {

// The rows that a text written from the start of a row takes, with the cursor after it.
inline int rowsfor(std::string_view text) { return static_cast<int>(text.size()) / Console::width + 1; }

}  // namespace stargen
