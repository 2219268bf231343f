// The six-byte real of the hand-off record, as the low 48 bits of a number: from the bottom, an exponent of 8 bits
// (0 for the value 0), a mantissa of 39 and the sign. Its value is (1 + mantissa / 2^39) * 2^(exponent - 129).
#pragma once

#include <cstdint>

namespace stargen {

inline constexpr int realsize = 6;

// Rounds to the nearest real; a value too small becomes 0 and one too large is error 201.
std::uint64_t packreal(double value);
double unpackreal(std::uint64_t bits);

}  // namespace stargen
