/*
 * Turns reals into ints, throwing a RuntimeError that names the caller's place when the value does
 * not fit.
 */
#include "core/base/number.h"

#include <cmath>

namespace stargen {

int truncated(double real, Place place) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(real) < std::numeric_limits<int>::max())) {
        throw RuntimeError(errorcode::OutOfRange, place, "A real number is too large to be made whole.");
    }
    return static_cast<int>(real);
}

int rounded(double real, Place place) { return truncated(std::round(real), place); }

}  // namespace stargen
