/*
 * Compares a template with the runs of lines that identityruns gives for the character: the first
 * must open it, the last must close it, and the others must follow in order between them. An
 * unreadable template, leftover text and a mismatch all end in the same error.
 */
#include "stage5/template_check.h"

#include <algorithm>
#include <span>

#include "core/base/runtime_error.h"
#include "core/sheet/sheet_identity.h"
#include "stage5/pagination.h"

namespace stargen::stage5 {
namespace {

using Lines = std::span<const std::string>;

[[noreturn]] void notwrittenforthem() {
    throw RuntimeError(errorcode::OutOfRange, templatefilename,
                       "It was not written for these characters, or not to its end. Run STARGEN4.EXE again.");
}

// Editors strip the blanks that end a line.
bool sameline(std::string_view read, std::string_view written) {
    // For a line of blanks alone, npos + 1 wraps to 0, which leaves an empty line.
    const auto trimmed = [](std::string_view line) { return line.substr(0, line.find_last_not_of(' ') + 1); };
    return trimmed(read) == trimmed(written);
}

bool holdsruns(Lines lines, const std::vector<std::vector<std::string>>& runs) {
    const auto& first = runs.front();
    const auto& last = runs.back();
    // Keeps first() and last() within the lines, and the two runs from overlapping.
    if (lines.size() < first.size() + last.size()) return false;
    if (!std::ranges::equal(lines.first(first.size()), first, sameline)) return false;
    if (!std::ranges::equal(lines.last(last.size()), last, sameline)) return false;
    lines = lines.subspan(first.size(), lines.size() - first.size() - last.size());
    // The lines that end a template stand once in it, or it has run on into the next character's.
    if (!std::ranges::search(lines, last, sameline).empty()) return false;
    // Needs two runs or more, for the count would wrap below that.
    for (const auto& run : std::span(runs).subspan(1, runs.size() - 2)) {
        const auto found = std::ranges::search(lines, run, sameline);
        if (found.empty()) return false;
        // Going on after the match keeps the runs in order and lets no line serve two of them.
        lines = Lines(found.end(), lines.end());
    }
    return true;
}

bool onlyfillerleft(InputFile& templatefile) {
    constexpr std::string_view filler = " \x1a";
    while (!templatefile.atend()) {
        if (templatefile.readline().find_first_not_of(filler) != std::string::npos) return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> templatefor(const Character& c, InputFile& templatefile, bool lastcharacter) {
    std::optional<std::vector<std::string>> lines = readtemplate(templatefile);
    // The order matters: the filler is looked for from where readtemplate stopped.
    if (!lines || (lastcharacter && !onlyfillerleft(templatefile)) || !holdsruns(*lines, identityruns(c)))
        notwrittenforthem();
    return *std::move(lines);
}

}  // namespace stargen::stage5
