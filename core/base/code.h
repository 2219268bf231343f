// Codes are enumerations that count from 1, with 0 for none. Each names its end in an overload of `lastcode`.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "core/base/runtime_error.h"

namespace stargen {

template <class T>
concept Code = std::is_enum_v<T>;

template <Code C>
constexpr int number(C code) {
    return static_cast<int>(code);
}

template <Code C>
constexpr bool isvalid(C code) {
    return number(code) >= 0 && code <= lastcode(code);
}

// The code with this number, as typed at a menu or drawn with the dice.
template <Code C>
constexpr C codeof(int value, Place place = Place::here()) {
    checkrange(value, 0, number(lastcode(C{})), place);
    return static_cast<C>(value);
}

// The codes from `first` to `last`, for a range-based for.
template <auto first, auto last>
inline constexpr auto codesfrom = [] {
    std::array<decltype(first), number(last) - number(first) + 1> codes{};
    for (int n = number(first); auto& code : codes) code = static_cast<decltype(first)>(n++);
    return codes;
}();

// Every code of a kind but none: `for (const weaponcode weapon : every<weaponcode>)`.
template <Code C>
inline constexpr auto every = codesfrom<C{1}, lastcode(C{})>;

// A set of codes: `constexpr ClassSet warriors{Fighter, Paladin, Ranger};`. A code past the last is checked like an
// index of an `Array`.
template <Code C>
class CodeSet {
public:
    constexpr CodeSet() = default;
    constexpr CodeSet(std::initializer_list<C> codes, Place place = Place::here()) {
        for (const C code : codes) add(code, place);
    }

    static constexpr CodeSet range(C first, C last) {
        CodeSet set;
        for (int n = number(first); n <= number(last); ++n) set.add(static_cast<C>(n));
        return set;
    }

    constexpr bool has(C code) const { return number(code) < capacity && (words_[word(code)] & bit(code)) != 0; }
    constexpr bool empty() const { return *this == CodeSet{}; }
    constexpr void add(C code, Place place = Place::here()) { words_[checked(code, place)] |= bit(code); }
    constexpr void remove(C code, Place place = Place::here()) { words_[checked(code, place)] &= ~bit(code); }

    constexpr CodeSet operator|(CodeSet other) const {
        for (std::size_t i = 0; i < words_.size(); ++i) other.words_[i] |= words_[i];
        return other;
    }
    constexpr CodeSet operator-(CodeSet other) const {
        for (std::size_t i = 0; i < words_.size(); ++i) other.words_[i] = words_[i] & ~other.words_[i];
        return other;
    }
    constexpr CodeSet operator&(const CodeSet& other) const { return *this - (*this - other); }
    constexpr bool operator==(const CodeSet&) const = default;

private:
    static constexpr int capacity = number(lastcode(C{})) + 1;
    static constexpr std::size_t word(C code) { return number(code) / 64; }
    static constexpr std::uint64_t bit(C code) { return std::uint64_t{1} << number(code) % 64; }
    static constexpr std::size_t checked(C code, Place place) {
        checkrange(number(code), 0, capacity - 1, place);
        return word(code);
    }

    std::array<std::uint64_t, (capacity + 63) / 64> words_{};
};

// `oneof(c.race, {Elf, HalfElf})`
template <Code C>
constexpr bool oneof(C code, const std::type_identity_t<CodeSet<C>>& codes) {
    return codes.has(code);
}

}  // namespace stargen
