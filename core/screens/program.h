// What the five programs have in common: their devices, their first and last lines, and how a character comes and goes.
#pragma once

#include <string>
#include <string_view>

#include "core/handoff/store.h"
#include "core/screens/dialogue.h"
#include "core/state/character.h"
#include "platform/disk.h"
#include "platform/printer.h"

namespace stargen {

struct Machine {
    Dialogue& ask;
    Disk& disk;
    Printer& printer;
};

using Program = void (*)(Machine&);

// Runs a program on the real devices and gives its exit status: 0, or the number of the run-time error it reported.
int runprogram(Program program);

void titlescreen(Screen& screen, int stage);
// An empty line, and the words that name the next program.
void closingline(Screen& screen, std::string_view words);

// The name of a character that has none yet.
inline constexpr std::string_view placeholdername = "Mo Tav";

// The name, with the title if the campaign uses titles.
std::string fullname(const Character& c);
// The title that follows the name: none where the campaign uses no titles.
std::string_view showntitle(const Character& c);

// The next character of the set, starting from the defaults. "???" travels with it.
Character loadcharacter(Dialogue& ask, InputSet& input);
void savecharacter(Character& c, Dialogue& ask, OutputSet& output);

}  // namespace stargen
