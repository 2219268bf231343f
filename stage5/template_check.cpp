#include "stage5/template_check.h"

#include <algorithm>

#include "core/base/runtime_error.h"
#include "core/screens/program.h"
#include "stage5/pagination.h"

namespace stargen::stage5 {
namespace {

[[noreturn]] void madeforothers() {
    throw RuntimeError(errorcode::OutOfRange, templatefilename,
                       "It is older than the characters or made for others. Run STARGEN4.EXE again.");
}

// Stage 4 writes the template after it has read the whole set, so a set that changed later is not the one it was
// made from, whatever the names of its characters.
bool olderthanset(Disk& disk) {
    return std::ranges::any_of(handofffilenames(firstset),
                               [&](const std::string& name) { return disk.isolder(templatefilename, name); });
}

// The name line holds the name and the title in full or, where they are too long for one line, as much as the writer
// kept on it when it broke the line.
bool isnamedfor(const std::vector<std::string>& lines, const Character& c) {
    const std::string_view label = std::string_view(namelabel).substr(0, namelabel.find(' '));
    const auto line = std::ranges::find_if(lines, [&](std::string_view text) { return text.starts_with(label); });
    if (line == lines.end()) return false;
    const std::string written = concat(namelabel, fullname(c));
    return *line == written || (written.size() > templatewidth && written.starts_with(*line));
}

// A set cut off in the middle of a character still gives the sheets of the characters before it, and ends with error
// 100 only after them: so the check stops at the first character that does not read whole and leaves the error to them.
bool readwhole(InputSet& input, Character& c) {
    try {
        input.read(c);
        return true;
    } catch (const RuntimeError& error) {
        if (error.code() != errorcode::ReadPastEnd) throw;
        return false;
    }
}

}  // namespace

void checktemplates(Disk& disk) {
    if (olderthanset(disk)) madeforothers();
    InputFile templatefile(disk, templatefilename);
    InputSet input(disk, firstset);
    do {
        Character c;
        if (!readwhole(input, c)) return;
        if (!isnamedfor(readtemplate(templatefile), c)) madeforothers();
    } while (!input.atend());
}

}  // namespace stargen::stage5
