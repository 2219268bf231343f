#pragma once

#include <cstdint>

namespace stargen {

// What tells one file from another, whatever the names that lead to it.
struct FileId {
    std::uintmax_t device = 0, number = 0;

    bool operator==(const FileId&) const = default;
};

}  // namespace stargen
