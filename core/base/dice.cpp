#include "core/base/dice.h"

#include <limits>

namespace stargen {

int Dice::random(int count, Place place) {
    checkrange(count, 1, std::numeric_limits<int>::max(), place);
    return draw(count);
}

int Dice::roll(int dice, int sides, Place place) {
    int sum = 0;
    for (int i = 0; i < dice; ++i) sum += roll(sides, place);
    return sum;
}

// A counter, scrambled so that neighbouring seeds have nothing in common.
int Dice::draw(int count) {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<int>((bits ^ bits >> 31) % static_cast<std::uint64_t>(count));
}

}  // namespace stargen
