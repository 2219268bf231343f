#include "core/handoff/template_writer.h"

#include <functional>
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

// The reader takes the run of marks at the start of a line for one mark of the writer's, which is at most one "/", so a
// typed text that begins with a mark needs a blank before it where it begins the line or follows that "/".
void TemplateWriter::startpiece(const Piece& piece, std::string_view before) {
    const std::string_view text = piece.text();
    if (typedat_ || character_ == nullptr || !(text.starts_with('/') || text.starts_with('\\'))) return;
    const std::less<const void*> below;
    if (below(text.data(), character_) || !below(text.data(), character_ + 1)) return;
    const std::string linesofar = concat(openline_, before);
    if (linesofar.empty() || linesofar == "/") typedat_ = linesofar.size();
}

void TemplateWriter::endline() {
    std::string line = std::exchange(openline_, {});
    const std::optional<std::size_t> typed = std::exchange(typedat_, std::nullopt);
    if (!marking_ && (typed || line.starts_with("./"))) line.insert(typed.value_or(0), " ");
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
