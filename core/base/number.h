#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "core/base/runtime_error.h"

namespace stargen {

// A whole number of any type; reals and codes are not.
template <class T>
concept Whole = std::convertible_to<T, long long> && !std::floating_point<T> && !std::is_enum_v<T>;

// An operand together with the place where it was written, for operators, which take no default arguments.
struct Operand {
    template <Whole T>
    constexpr Operand(T operand, Place where = Place::here()) : value(operand), place(where) {}

    long long value;
    Place place;
};

// A small number that reads as an int and refuses any value its storage cannot hold.
template <std::integral Stored>
class Checked {
public:
    using Storage = Stored;

    constexpr Checked() = default;
    template <Whole T>
    constexpr Checked(T value, Place place = Place::here()) {
        set(value, place);
    }

    constexpr operator int() const { return value_; }

    constexpr Checked& operator+=(Operand by) { return set(value_ + by.value, by.place); }
    constexpr Checked& operator-=(Operand by) { return set(value_ - by.value, by.place); }
    constexpr Checked& operator*=(Operand by) { return set(value_ * by.value, by.place); }
    constexpr Checked& operator++() { return *this += 1; }
    constexpr Checked& operator--() { return *this -= 1; }

private:
    constexpr Checked& set(long long value, Place place) {
        checkrange(value, std::numeric_limits<Stored>::min(), std::numeric_limits<Stored>::max(), place);
        value_ = static_cast<Stored>(value);
        return *this;
    }

    Stored value_ = 0;
};

using Byte = Checked<std::uint8_t>;
using ShortInt = Checked<std::int8_t>;
using Integer = Checked<std::int16_t>;
using LongInt = Checked<std::int32_t>;

constexpr bool between(int value, int low, int high) { return low <= value && value <= high; }

// The quotient cut towards zero, for a divisor that comes from the character.
constexpr int divide(int dividend, int divisor, Place place = Place::here()) {
    if (divisor == 0) throw RuntimeError(errorcode::DivisionByZero, place, "A number was divided by zero.");
    return dividend / divisor;
}

// The quotient rounded to the nearest whole number, halves away from zero.
constexpr int dividerounding(int dividend, int divisor, Place place = Place::here()) {
    const int halves = divide(2 * dividend, divisor, place);
    return halves / 2 + halves % 2;
}

// A real cut towards zero.
int truncated(double real, Place place = Place::here());
// A real rounded to the nearest whole number, halves away from zero.
int rounded(double real, Place place = Place::here());

}  // namespace stargen
