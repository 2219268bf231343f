#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/writer.h"
#include "core/handoff/files.h"
#include "core/handoff/sheet_template.h"

namespace stargen::stage5 {

// One character's lines of the template, up to and without the end line; none when the file ends first.
std::optional<std::vector<std::string>> readtemplate(InputFile& templatefile);

// A template cut into pages.
struct Sheet {
    // One line of the template as the screen echoes it, and what is ready for the printer once it has been read.
    struct Step {
        std::string echo, printout;
    };

    std::string filetext;
    std::vector<Step> steps;
    std::string lastpage;  // of the printout
};

// Writes the section that belongs at a marker. It goes to the file alone, exactly as it is written.
using SectionWriter = std::function<void(markercode, Writer&)>;

Sheet paginate(const std::vector<std::string>& templatelines, const SectionWriter& writesection);

}  // namespace stargen::stage5
