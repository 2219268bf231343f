/*
 * Converts between double and the packed real; the lowest stored exponent is kept for zero in both
 * directions.
 */
#include "core/handoff/real.h"

#include <cmath>

#include "core/base/runtime_error.h"

namespace stargen {
namespace {

constexpr int bias = 129;
constexpr int mantissabits = 39;
constexpr std::uint64_t one = std::uint64_t{1} << mantissabits;
constexpr std::uint64_t signbit = one << 8;

}  // namespace

std::uint64_t packreal(double value) {
    if (value == 0) return 0;
    int exponent = std::ilogb(value);
    if (exponent < -bias) return 0;
    checkrange(exponent, -bias, 255 - bias);
    auto mantissa = static_cast<std::uint64_t>(std::llround(std::ldexp(std::abs(value), mantissabits - exponent)));
    // Rounding can carry: 2 - 2^-50 gives 2^40 here, which is 1 at the next exponent.
    if (mantissa == 2 * one) {
        mantissa = one;
        checkrange(++exponent, 1 - bias, 255 - bias);
    }
    // Checked after the carry, so a value just under 2^-128 may still round up to it.
    if (exponent == -bias) return 0;
    return (value < 0 ? signbit : 0) | (mantissa - one) << 8 | static_cast<std::uint64_t>(exponent + bias);
}

double unpackreal(std::uint64_t bits) {
    const auto exponent = static_cast<int>(bits & 0xFF);
    if (exponent == 0) return 0;
    // The shifted sign falls on bit 39, which `one` sets anyway.
    const double size = std::ldexp(static_cast<double>(one | bits >> 8), exponent - bias - mantissabits);
    return (bits & signbit) != 0 ? -size : size;
}

}  // namespace stargen
