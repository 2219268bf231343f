#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/base/code.h"
#include "core/base/number.h"

namespace stargen {

// An array indexed from `first` to `last`, which are both numbers or both codes. Every index is checked.
template <class T, auto first, decltype(first) last>
class Array {
    static constexpr int low = static_cast<int>(first);
    static constexpr int high = static_cast<int>(last);

    // An index that has been checked at the place where it was written.
    struct Index {
        constexpr Index(decltype(first) index, Place place = Place::here()) : offset(static_cast<int>(index) - low) {
            checkrange(static_cast<int>(index), low, high, place);
        }
        template <class Stored>
        constexpr Index(Checked<Stored> index, Place place = Place::here()) : Index(int{index}, place) {}

        std::size_t offset;
    };

public:
    constexpr Array() = default;
    // A constant table with a row too many or too few does not compile.
    constexpr Array(std::initializer_list<T> items, Place place = Place::here()) {
        checkrange(static_cast<long long>(items.size()), size(), size(), place);
        std::copy(items.begin(), items.end(), items_.begin());
    }

    static constexpr Array filledwith(const T& value) {
        Array array;
        array.fill(value);
        return array;
    }

    constexpr T& operator[](Index index) { return items_[index.offset]; }
    constexpr const T& operator[](Index index) const { return items_[index.offset]; }

    static constexpr int size() { return high - low + 1; }
    constexpr void fill(const T& value) { items_.fill(value); }
    constexpr auto begin() { return items_.begin(); }
    constexpr auto end() { return items_.end(); }
    constexpr auto begin() const { return items_.begin(); }
    constexpr auto end() const { return items_.end(); }

    constexpr bool operator==(const Array& other) const { return items_ == other.items_; }

private:
    std::array<T, high - low + 1> items_{};
};

// An entry of a list that grows, from 0, checked like the index of an `Array`.
template <class List>
constexpr auto& entryof(List& list, int index, Place place = Place::here()) {
    checkrange(index, 0, std::ssize(list) - 1, place);
    return list[index];
}

// One item for every code of a kind but none.
template <Code C, class T>
using ByCode = Array<T, C{1}, lastcode(C{})>;

}  // namespace stargen
