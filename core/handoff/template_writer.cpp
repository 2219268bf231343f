#include "core/handoff/template_writer.h"

#include <utility>

namespace stargen {
namespace {

constexpr std::string_view indent = "  ";

// How much of an overlong line stays on it: the words that fit or, if the first is too long, all that fits.
std::size_t lengththatfits(std::string_view line) {
    const std::size_t blank = line.rfind(' ', templatewidth);
    if (blank == line.npos) return templatewidth;
    const std::size_t lastkept = line.find_last_not_of(' ', blank);
    return lastkept == line.npos ? templatewidth : lastkept + 1;
}

}  // namespace

void TemplateWriter::marker(markercode marker) {
    if (!openline_.empty()) line();
    marking_ = true;
    line(markertext[marker]);
    marking_ = false;
}

void TemplateWriter::endline() {
    std::string line = std::exchange(openline_, {});
    if (line.starts_with("./") && !marking_) line.insert(0, " ");
    while (line.size() > templatewidth) {
        const std::size_t kept = lengththatfits(line);
        const std::size_t rest = line.find_first_not_of(' ', kept);
        if (rest == line.npos) break;
        text_.append(line, 0, kept).append(lineend);
        line.replace(0, rest, indent);
    }
    text_.append(line, 0, templatewidth).append(lineend);
}

}  // namespace stargen
