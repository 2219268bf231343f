#pragma once

#include <string_view>

namespace stargen {

// Writes all the bytes to an open file, however many calls that takes. Where it fails, errno says why.
bool writeall(int descriptor, std::string_view bytes);

// Lets a write to a closed pipe, or past the limit on file size, fail instead of raising a signal.
void ignorewritesignals();

}  // namespace stargen
