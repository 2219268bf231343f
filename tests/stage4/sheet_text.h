// Characters as stage 3 leaves them, and their templates as plain text.
#pragma once

#include <string>
#include <vector>

#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {

// The whole template, with lines that end in "\n".
std::string templateof(Character c, Rig& rig);
std::string templateof(const Character& c);

// What one change to a character puts on the sheet, and what it keeps off.
struct SheetCase {
    Character character;
    void (*change)(Character&);
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

#define WITH(...) []([[maybe_unused]] Character& c) { __VA_ARGS__; }

void expectsheets(std::initializer_list<SheetCase> cases);

Character human(classcode charclass, int row = 1);
Character nonhuman(racecode race, classcode charclass, std::initializer_list<classcode> components = {});
Character dualclass(std::initializer_list<std::pair<classcode, int>> phases, int row = 1);

}  // namespace stargen::test
