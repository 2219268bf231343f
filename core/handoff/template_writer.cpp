#include "core/handoff/template_writer.h"

#include <algorithm>
#include <cctype>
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

// The program's own words never run on from a typed text without a break, so a longer word is not that text.
bool beginswithword(std::string_view line, std::string_view word) {
    return line.starts_with(word) &&
           (line.size() == word.size() || !std::isalnum(static_cast<unsigned char>(line[word.size()])));
}

}  // namespace

// The texts that the player types, and that a line can begin with.
TemplateWriter::TemplateWriter(const Character& c) {
    std::vector<std::string_view> typed{c.charactername, c.charactertitle, c.familiarname, c.racename[c.race]};
    for (const auto& trait : c.traitline) typed.emplace_back(trait);
    for (const auto& specific : c.profspecific) typed.emplace_back(specific);
    for (const std::string_view text : typed) {
        if (text.starts_with('/') || text.starts_with('\\')) markedtexts_.emplace_back(text);
    }
}

void TemplateWriter::marker(markercode marker) {
    if (!openline_.empty()) line();
    marking_ = true;
    line(markertext[marker]);
    marking_ = false;
}

// The reader takes the run of marks at the start of a line for one mark of the writer's, which is at most one "/".
std::optional<std::size_t> TemplateWriter::typedmarkat(std::string_view line) const {
    for (const std::size_t at : {std::size_t{1}, std::size_t{0}}) {
        if (at == 1 && !line.starts_with('/')) continue;
        const auto begins = [&](const std::string& text) { return beginswithword(line.substr(at), text); };
        if (std::ranges::any_of(markedtexts_, begins)) return at;
    }
    return std::nullopt;
}

void TemplateWriter::endline() {
    std::string line = std::exchange(openline_, {});
    if (!marking_) {
        const auto typed = line.starts_with("./") ? std::optional<std::size_t>(0) : typedmarkat(line);
        if (typed) line.insert(*typed, " ");
    }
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
