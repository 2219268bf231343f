#pragma once

#include <cstddef>

namespace stargen {

// One row of a table by level or score. It holds for every key up to `upto` that no earlier row took.
template <class T>
struct Band {
    int upto;
    T value;
};

// The value of the band that holds the key; the last band also takes every key above it.
template <class T, std::size_t rows>
constexpr const T& bandfor(const Band<T> (&bands)[rows], int key) {
    for (const Band<T>& band : bands) {
        if (key <= band.upto) return band.value;
    }
    return bands[rows - 1].value;
}

}  // namespace stargen
