#include "stage5/pagination.h"

#include <algorithm>
#include <utility>

namespace stargen::stage5 {
namespace {

constexpr std::size_t pagelength = 53;
constexpr int topmargin = 3;
constexpr int adventurelogroom = 35;
// The personality section starts a new page rather than begin below this line.
constexpr std::size_t lowestpersonalityline = 30;

bool isbreakphrase(std::string_view line) {
    const auto holds = [&](std::initializer_list<std::string_view> phrases) {
        return std::ranges::any_of(phrases, [&](std::string_view phrase) { return contains(line, phrase); });
    };
    if (holds({"are invited to research", "s other spells:", "has the following special abilities"})) return true;
    return !holds({"First"}) &&
           holds({"Level Wizard Spells", "earnable", "level paladin spells for", "level ranger spells for"});
}

// A printed page begins with its top margin, which goes out as soon as the page is begun: a printer that has failed
// is found at the first line of a page rather than at its end.
class Pages {
public:
    Pages() : printout_(repeated(lineend, topmargin)) {}

    void add(std::string line) {
        if (const auto formfeed = line.find('\f'); formfeed != line.npos) line.erase(formfeed, 1);
        const std::string marks = line.substr(0, line.find_first_not_of("/\\"));
        line.erase(0, marks.size());

        const bool lowpersonality =
            contains(line, "Personality and Special Skills") && pagelines_.size() >= lowestpersonalityline;
        if (contains(marks, "\\") || lowpersonality) newpage();
        if (!marks.empty() || isbreakphrase(line)) markpagebreak();

        pagelines_.push_back(std::move(line));
        if (pagelines_.size() > pagelength) printpage(softbreak_ > 0 ? softbreak_ : pagelength);
    }

    // The page after a section goes on counting its lines from where the marker stood.
    void insert(markercode marker, const SectionWriter& writesection) {
        const std::size_t above = pagelines_.size();
        newpage();
        writesection(marker, file_);
        pagelines_.resize(above);
        add("");
    }

    // The end line leaves an empty one in its place.
    void finish() {
        pagelines_.emplace_back();
        printpage(pagelines_.size(), false);
    }

    const std::string& filetext() const { return file_.text(); }
    std::string takeprintout() { return std::exchange(printout_, {}); }

private:
    void newpage() {
        if (!pagelines_.empty()) printpage(pagelines_.size());
    }

    void markpagebreak() { softbreak_ = pagelines_.size(); }

    // Empty lines at the top of a page are dropped.
    void printpage(std::size_t flushcount, bool anotherpage = true) {
        const auto top = pagelines_.begin();
        const auto end = top + static_cast<std::ptrdiff_t>(flushcount);
        for (auto line = std::find_if_not(top, end, std::mem_fn(&std::string::empty)); line != end; ++line) {
            file_.line(*line);
            printout_ += concat(' ', *line, lineend);
            if (line == top && contains(line->substr(1), "Adventure Log"))
                file_.write(repeated(lineend, adventurelogroom));
        }
        pagelines_.erase(top, end);
        softbreak_ = 0;
        if (anotherpage) printout_ += repeated(lineend, topmargin);
    }

    std::vector<std::string> pagelines_;
    std::size_t softbreak_ = 0;  // how many lines stand above the last possible break
    TextWriter file_;
    std::string printout_;
};

}  // namespace

std::optional<std::vector<std::string>> readtemplate(InputFile& templatefile) {
    std::vector<std::string> lines;
    while (!templatefile.atend()) {
        std::string line = templatefile.readline().substr(0, templatewidth);
        if (markerin(line) == markercode::End) return lines;
        lines.push_back(std::move(line));
    }
    return std::nullopt;
}

Sheet paginate(const std::vector<std::string>& templatelines, const SectionWriter& writesection) {
    Sheet sheet;
    Pages pages;
    for (const std::string& line : templatelines) {
        const auto marker = markerin(line);
        if (marker) {
            pages.insert(*marker, writesection);
        } else {
            pages.add(line);
        }
        sheet.steps.push_back({marker ? "" : line, pages.takeprintout()});
    }
    pages.finish();
    sheet.lastpage = pages.takeprintout();
    sheet.filetext = pages.filetext();
    return sheet;
}

}  // namespace stargen::stage5
