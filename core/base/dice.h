#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "core/base/runtime_error.h"

namespace stargen {

// The one source of chance. A seed gives the same draws on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    virtual ~Dice() = default;

    // 0 to `count` - 1.
    int random(int count, Place place = Place::here());
    int between(int low, int high, Place place = Place::here()) { return low + random(high - low + 1, place); }
    // One die, or the sum of several.
    int roll(int sides, Place place = Place::here()) { return 1 + random(sides, place); }
    int roll(int dice, int sides, Place place = Place::here());
    bool onein(int count) { return random(count) == 0; }

    template <class Items>
    auto pick(const Items& items, Place place = Place::here()) {
        return *std::next(std::begin(items), random(static_cast<int>(std::size(items)), place));
    }
    template <class T>
    T pick(std::initializer_list<T> items) {
        return pick<std::initializer_list<T>>(items, Place::here());
    }

protected:
    virtual int draw(int count);

private:
    std::uint64_t state_;
};

}  // namespace stargen
