/*
 * Draws the numbered menus of sciences and devotions and leaves the cursor behind a prompt for the
 * choice. Both go through the same drawing routine and differ in the layout they hand it: sciences
 * get two columns, while devotions get more columns and shorter names as the menu grows. The
 * numbers shown are positions in the menu, so the caller can use the answer directly as an index.
 */
#include "stage3/psionics/power_menus.h"

#include <algorithm>

#include "core/screens/edge.h"

namespace stargen::stage3 {
namespace {

struct Layout {
    std::vector<int> columns;
    // The default cuts nothing off, since npos is larger than any length.
    std::size_t width = std::string_view::npos;
    bool abbreviate = false;
};

Layout twocolumns() { return {.columns = {1, 40}}; }

Layout devotionlayout(int entries) {
    // The limits allow 22 entries to a column: 66 entries still fit three columns, and the 67th
    // brings the layout with four. Beyond 132 the last layout takes all the rest.
    if (entries <= 44) return twocolumns();
    if (entries <= 66) return {.columns = {1, 27, 54}, .width = 22};
    if (entries <= 88) return {.columns = fourcolumns, .width = 15};
    if (entries <= 110) return {.columns = fivecolumns, .width = 10, .abbreviate = true};
    if (entries <= 132) return {.columns = sixcolumns, .width = 8, .abbreviate = true};
    return {.columns = sevencolumns, .width = 6, .abbreviate = true};
}

// The beginnings that many names share.
struct Abbreviation {
    std::string_view beginning, roomy, tight;
};

constexpr Abbreviation abbreviations[] = {
    {"Control ", "C ", "C "},    {"Molecular ", "M ", "M "}, {"Psychic ", "Psy ", "Psy"},
    {"Psionic ", "Psi ", "Psi"}, {"[Research", "[", "["},
};

std::string abbreviated(std::string_view text, std::size_t width) {
    // The first beginning that fits is replaced, and the rest of the text is kept. "Psychic Drain"
    // becomes "Psy Drain" at a width of 10 and "PsyDrain" at a width of 8.
    for (const auto& [beginning, roomy, tight] : abbreviations) {
        if (text.starts_with(beginning)) return concat(width >= 10 ? roomy : tight, text.substr(beginning.size()));
    }
    return concat(text);
}

void showentries(Screen& screen, const Menu<Power>& menu, const Layout& layout) {
    screen.clear();
    Columns::balanced(layout.columns, menu.size()).show(screen, menu.size(), [&](int number) {
        const std::string_view text = menu[number].entry->text;
        const std::string name = layout.abbreviate ? abbreviated(text, layout.width) : concat(text);
        // The name ends at the first round bracket or at the width, whichever comes first. Where
        // there is neither bracket nor limit, both figures are npos and the whole text stays.
        // Abbreviating comes before the cut, so that more of the name survives it.
        return concat(padded(number), ". ", name.substr(0, std::min(layout.width, name.find('('))));
    });
}

// The sciences that are recommended whenever they are on offer.
constexpr std::pair<std::string_view, std::string_view> hints[] = {
    {"Telekinesis", "Telekinesis; "},
    {"Teleport", "Teleport; "},
    {"Mindlink", "Mindlink; "},
    {"Cosmic Awareness", "Cosmic Awareness; "},
    {"Megakinesis", "Megakinesis; "},
    {"Elemental Composition", "Elemental Composition; "},
    {"Planar Transportation", "Planar Transposition; "},
};

std::string bestsciences(const Menu<Power>& menu) {
    std::string best;
    // The hints come out in the order of the table, not that of the menu. The names must match
    // exactly.
    for (const auto& [name, hint] : hints) {
        for (const Power& power : menu) {
            if (power.entry->name() == name) best += hint;
        }
    }
    return best;
}

}  // namespace

void showsciencemenu(Screen& screen, const Menu<Power>& menu, int level) {
    showentries(screen, menu, twocolumns());
    movebelow(screen, 23);
    const int row = screen.row();
    // The line below is written first and the prompt last, because the answer is typed where the
    // cursor ends up.
    if (const std::string best = bestsciences(menu); !best.empty()) screen.writeat(1, row + 1, "Best: ", best);
    screen.writeat(1, row, "Science for character level ", level, "-- Enter your choice (1-", menu.size(), "): ");
}

void showdevotionmenu(Screen& screen, const Menu<Power>& menu, int level) {
    showentries(screen, menu, devotionlayout(menu.size()));
    movebelow(screen, promptrow);
    screen.write("Devotion for character level ", level, "-- Enter your choice (1-", menu.size(), "): ");
}

}  // namespace stargen::stage3
