/*
 * Builds the message of a failure, with its number and place on the first line and the explanation
 * on the second.
 */
#include "core/base/runtime_error.h"

#include "core/base/text.h"

namespace stargen {

RuntimeError::RuntimeError(errorcode code, std::string_view filename, std::string_view explanation)
    : std::runtime_error(concat("Runtime error ", static_cast<int>(code), " at ", filename, '\n', explanation)),
      code_(code) {}

RuntimeError::RuntimeError(errorcode code, Place place, std::string_view explanation)
    : RuntimeError(code, concat(place.file, ':', place.line), explanation) {}

// Not constexpr, so a failed checkrange in a constant expression stops compilation instead of
// throwing.
void outofrange(long long value, long long low, long long high, Place place) {
    throw RuntimeError(errorcode::OutOfRange, place,
                       concat("The value ", value, " lies outside its range, ", low, " to ", high, '.'));
}

}  // namespace stargen
