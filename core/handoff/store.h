// A set of seven hand-off files holds any number of characters, one after another.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/handoff/files.h"
#include "core/state/character.h"

namespace stargen {

// Stages 1 and 3 write the first set, and stage 2 the second.
inline constexpr std::string_view firstset = ".d1";
inline constexpr std::string_view secondset = ".d2";

// The file of long integers is the last.
std::vector<std::string> handofffilenames(std::string_view suffix);

class InputSet {
public:
    // Opens all seven files, or fails with error 2.
    InputSet(Disk& disk, std::string_view suffix);

    bool atend();
    // Overwrites all that is handed off, and nothing else.
    void read(Character& c);

private:
    std::vector<InputFile> files_;
};

// An earlier set of the same name stays as it is until the first character is written. A character is written whole
// or not at all: however a write ends, the set yields the characters saved before, and never a mixture of two sets.
// After a failed write every file holds just those characters.
class OutputSet {
public:
    OutputSet(Disk& disk, std::string_view suffix);

    void write(const Character& c);

private:
    void replacewith(const std::vector<std::string>& contents);

    Disk& disk_;
    std::vector<std::string> names_;
    std::vector<std::uintmax_t> sizes_;  // of the files, as the last character left them
    bool begun_ = false;
};

}  // namespace stargen
