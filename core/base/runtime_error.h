#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace stargen {

// The number of a run-time error is also the program's exit status.
enum class errorcode {
    MissingFile = 2,
    UnreadableFile = 5,
    ReadPastEnd = 100,
    WriteFailed = 101,
    DivisionByZero = 200,
    OutOfRange = 201
};

// A place in the source. As a default argument, `Place::here()` is the place of the call.
struct Place {
    const char* file;
    int line;

    static constexpr Place here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};

// The one way a program fails. Only `runprogram` catches it.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(errorcode code, std::string_view filename, std::string_view explanation);
    RuntimeError(errorcode code, Place place, std::string_view explanation);

    errorcode code() const { return code_; }

private:
    errorcode code_;
};

[[noreturn]] void outofrange(long long value, long long low, long long high, Place place);

constexpr void checkrange(long long value, long long low, long long high, Place place = Place::here()) {
    if (value < low || value > high) outofrange(value, low, high, place);
}

}  // namespace stargen
