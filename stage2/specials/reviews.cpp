#include "stage2/specials/reviews.h"

#include <limits>
#include <span>
#include <tuple>
#include <utility>

#include "core/rules/levels.h"
#include "core/screens/displays.h"
#include "core/screens/edge.h"
#include "core/screens/menu.h"
#include "stage2/specials/review_order.h"
#include "stage2/specials/spell_access.h"

namespace stargen::stage2 {
namespace {

using enum classcode;

// The lines of a review as they are written. The entries of its lists may share rows when the screen is short of them.
class Review final : public Writer {
public:
    struct Row {
        std::string text;
        bool entry = false;
    };

    void entry(std::string_view text) {
        line(text);
        rows.back().entry = true;
    }

    std::vector<Row> rows;
    std::string open;  // the line not ended yet

private:
    void puttext(std::string_view text) override { open += text; }
    void endline() override { rows.push_back({std::exchange(open, {})}); }
};

struct Lineage {
    Flag held;
    std::string_view name;
};

// The sub-races, then the kinds of undead.
constexpr Lineage lineages[] = {
    {&Character::deepdwarf, "Deep Dwarf"},
    {&Character::graydwarf, "Gray Dwarf"},
    {&Character::hilldwarf, "Hill Dwarf"},
    {&Character::mountaindwarf, "Mountain Dwarf"},
    {&Character::aquaticelf, "Aquatic Elf"},
    {&Character::darkelf, "Dark Elf"},
    {&Character::grayelf, "Gray Elf"},
    {&Character::highelf, "High Elf"},
    {&Character::woodelf, "Wood Elf"},
    {&Character::deepgnome, "Deep Gnome"},
    {&Character::forestgnome, "Forest Gnome"},
    {&Character::rockgnome, "Rock Gnome"},
    {&Character::hairfoothalfling, "Hairfoot Halfling"},
    {&Character::stouthalfling, "Stout Halfling"},
    {&Character::tallfellowhalfling, "Tallfellow Halfling"},
    {&Character::aquatichalfelf, "Aquatic Half-Elf"},
    {&Character::halfdarkelf, "Half Dark-Elf"},
    {&Character::isskeleton, "Skeleton"},
    {&Character::iszombie, "Zombie"},
    {&Character::isghoul, "Ghoul"},
    {&Character::iswight, "Wight"},
    {&Character::isghast, "Ghast"},
    {&Character::ismummy, "Mummy"},
    {&Character::isvampire, "Vampire"},
    {&Character::islich, "Lich"},
    {&Character::isshadow, "Shadow"},
    {&Character::iswraith, "Wraith"},
    {&Character::isspectre, "Spectre"},
    {&Character::isghost, "Ghost"},
};

// The dual-class phases that are shown with their spheres or schools.
constexpr ClassSet priestphases{Cleric, Druid, Crusader, Monk, Shaman, Anchorite};
constexpr ClassSet wizardphases{Magician,       Abjurer,     Conjuror,   Diviner,    Enchanter,    Illusionist,
                                Invoker,        Necromancer, Transmuter, IceWizard,  FireWizard,   AirWizard,
                                EarthWizard,    WaterWizard, Alchemist,  Geometrist, ShadowWizard, SongWizard,
                                Dimensionalist, ForceWizard, Mentalist,  Artificer,  Arcanist};

void showracialabilities(const Character& c, Review& screen) {
    for (const Lineage& lineage : lineages) {
        if (c.*lineage.held) screen.entry(lineage.name);
    }
    for (const specialcode special : racialrevieworder()) {
        if (!hasspecial(c, special, Bought::WithRace)) continue;
        const std::string_view name = specialname(c, special, Bought::WithRace);
        screen.entry(special == specialcode::Infravision ? concat(name, ' ', c.infravision, " feet")
                                                         : std::string(name));
    }
}

void showspellaccess(const Character& c, Writer& screen) {
    if (c.ispriest) showpriestspheres(c, screen);
    if (c.ispaladin || c.isranger) showrangerspheres(c, screen);
    showschools(c, screen);
}

void showabilitiesheld(const Character& c, Review& screen) {
    for (const specialcode special : classrevieworder()) {
        if (hasspecial(c, special)) screen.entry(heldlabel(c, special, " + "));
    }
    for (const handicapcode restriction : restrictionsheld(c)) screen.entry(restrictionname(restriction));
}

void showclassabilities(const Character& c, Review& screen, classcode phaseclass, const Picks& picks) {
    screen.line("As ", c.classname[phaseclass]);
    if (priestphases.has(phaseclass)) showpriestspheres(c, screen);
    if (oneof(phaseclass, {Paladin, Ranger})) showrangerspheres(c, screen);
    if (wizardphases.has(phaseclass)) showschools(c, screen);

    for (const specialcode special : every<specialcode>) {
        if (picks.specials.has(special)) screen.entry(concat("  ", phaselabel(c, special)));
    }
    for (const handicapcode restriction : every<handicapcode>) {
        if (picks.restrictions.has(restriction)) screen.entry(concat("  ", restrictionname(restriction)));
    }
}

// The finished phases, then the one being set up.
void showphases(const Character& c, Review& screen, const Purchase& purchase) {
    for (int slot = 1; const ClassPhase& phase : classphases(c)) {
        if (slot == purchase.classslot) return showclassabilities(c, screen, phase.charclass, purchase.picks);
        showclassabilities(c, screen, phase.charclass, confirmedpicks(c, slot++));
    }
}

void showpurchase(const Character& c, Review& screen, const Purchase& purchase) {
    if (purchase.as == Bought::WithRace) {
        showracialabilities(c, screen);
        showabilitiesheld(c, screen);
    } else if (isdualclassed(c)) {
        showphases(c, screen, purchase);
    } else {
        showspellaccess(c, screen);
        showabilitiesheld(c, screen);
    }
}

// What is only counted here, and is left to the referee.
void showotherpoints(const Character& c, Writer& screen) {
    const std::pair<int, std::string_view> others[] = {
        {c.wizardadv, " worth of additional wizardly advantages."},
        {c.priestadv, " worth of additional priestly advantages."},
        {c.wizarddisadv, " worth of additional wizardly disadvantages."},
        {c.priestdisadv, " worth of additional priestly disadvantages."},
        {c.unlistedpoints, " worth of unlisted proficiencies."},
    };
    if (c.disadvpoints > 0 || std::ranges::any_of(others, [](const auto& other) { return other.first > 0; })) {
        screen.line("Other... Work the details out with your referee: ");
    }
    for (const auto& [points, text] : others) {
        if (points > 0) screen.line(points, text);
    }
}

// Side by side, in columns of equal width that end before the next one or column 80, up to eight narrow ones.
const std::vector<int> columnlayouts[] = {{1},         {1, 41},    {1, 28, 55},  fourcolumns,
                                          fivecolumns, sixcolumns, sevencolumns, {1, 11, 21, 31, 41, 51, 61, 71}};

using Rows = std::span<const Review::Row>;

// The entries of a review that follow one another, and the columns that they take.
struct List {
    std::size_t first;
    int count;
    std::size_t layout = 0;  // in `columnlayouts`
};

// The part of a review that one screen shows.
struct Page {
    Rows rows;
    std::vector<List> lists;
};

std::vector<List> listsof(Rows rows) {
    std::vector<List> lists;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        if (!rows[at].entry) continue;
        if (at == 0 || !rows[at - 1].entry) lists.push_back({at, 0});
        ++lists.back().count;
    }
    return lists;
}

// The columns of a list that starts on a row. An entry keeps a blank before the next column and the edge.
Columns listcolumns(const List& list, int top = 1) {
    Columns columns = Columns::balanced(columnlayouts[list.layout], list.count, top);
    columns.margins.edge = 1;
    return columns;
}

// Each entry of a page and the room that its columns leave it. The indent of an entry stays whole.
std::vector<EntryPlace> placesof(const Page& page) {
    std::vector<EntryPlace> places;
    for (const List& list : page.lists) {
        const Columns columns = listcolumns(list);
        for (int number = 1; number <= list.count; ++number) {
            const std::string& text = page.rows[list.first + number - 1].text;
            const std::size_t indent = std::min(text.find_first_not_of(' '), text.size());
            places.push_back(
                {{.number = text.substr(0, indent), .name = text.substr(indent)}, columns.room(number, list.count)});
        }
    }
    return places;
}

// What the columns of a list, or those of all the lists of a page, give.
struct Yield {
    int addedrows = 0;  // beyond a row for each entry: below none where entries share rows
    int narrowest = std::numeric_limits<int>::max();  // the room left the name of any entry
    int cut = 0;                                      // the names that lose letters
    int columns = 0;

    Yield& operator+=(const Yield& list) {
        addedrows += list.addedrows;
        narrowest = std::min(narrowest, list.narrowest);
        cut += list.cut;
        columns += list.columns;
        return *this;
    }
};

Yield yieldof(const Page& page, const List& list) {
    Yield yield{.addedrows = listcolumns(list).rows - list.count,
                .columns = static_cast<int>(columnlayouts[list.layout].size())};
    for (const auto& [entry, room] : placesof({page.rows, {list}})) {
        const int nameroom = roomforname(entry, room);
        yield.narrowest = std::min(yield.narrowest, nameroom);
        if (nameroom < std::ssize(entry.name)) ++yield.cut;
    }
    return yield;
}

Yield yieldof(const Page& page) {
    Yield all;
    for (const List& list : page.lists) all += yieldof(page, list);
    return all;
}

// The rows that a page takes.
int rowsneeded(const Page& page) { return static_cast<int>(page.rows.size()) + yieldof(page).addedrows; }

// Every way to set the lists of a page in `columnlayouts`.
std::vector<Page> everylayout(const Page& page) {
    std::vector<Page> pages{page};
    for (std::size_t k = 0; k < page.lists.size(); ++k) {
        std::vector<Page> more;
        for (const Page& some : pages) {
            for (std::size_t layout = 0; layout < std::size(columnlayouts); ++layout) {
                more.push_back(some);
                more.back().lists[k].layout = layout;
            }
        }
        pages = std::move(more);
    }
    return pages;
}

// The lists of these rows in the columns that let the page fit `room` rows and read whole: of those, the one that
// leaves its narrowest name the widest room, then the one that cuts the fewest names, then the one of fewest columns.
// Where none that fits reads whole, the first of that order; where none fits, the one of fewest rows.
Page laidout(Rows rows, int room) {
    const Page page{rows, listsof(rows)};
    std::vector<std::vector<Yield>> yields;  // of each list, in each layout
    for (const List& list : page.lists) {
        std::vector<Yield>& inlayouts = yields.emplace_back();
        for (List in = list; in.layout < std::size(columnlayouts); ++in.layout) inlayouts.push_back(yieldof(page, in));
    }
    struct Ranked {
        Page page;
        int overrun;  // the rows past `room`
        Yield yield;

        auto rank() const { return std::tuple{-overrun, yield.narrowest, -yield.cut, -yield.columns}; }
    };
    std::vector<Ranked> ranked;
    for (const Page& layout : everylayout(page)) {
        Yield all;
        for (std::size_t k = 0; k < layout.lists.size(); ++k) all += yields[k][layout.lists[k].layout];
        ranked.push_back({layout, std::max(static_cast<int>(rows.size()) + all.addedrows - room, 0), all});
    }
    std::ranges::stable_sort(ranked, std::greater{}, &Ranked::rank);
    for (const Ranked& layout : ranked) {
        // A name without room leaves the layout unreadable, and those after it leave less.
        if (layout.overrun > 0 || layout.yield.narrowest < 1) break;
        if (fitswhole(placesof(layout.page))) return layout.page;
    }
    return ranked.front().page;
}

bool readable(const Page& page, int room) { return rowsneeded(page) <= room && fitswhole(placesof(page)); }

// The narrowest room of a name on any of the pages.
int narrowest(std::span<const Page> pages) {
    int width = std::numeric_limits<int>::max();
    for (const Page& page : pages) width = std::min(width, yieldof(page).narrowest);
    return width;
}

// The review on one page; or, where that leaves it too long or a name that loses a figure or reads as another, on
// two, the first of `firstroom` rows and the second of `nextroom`. The review breaks where both pages read whole and
// their names keep the most room, at the end of a list rather than within one or below its heading.
std::vector<Page> pagesof(const Review& review, int firstroom, int nextroom) {
    const Rows rows = review.rows;
    std::vector<Page> pages{laidout(rows, firstroom)};
    if (readable(pages[0], firstroom)) return pages;
    std::tuple<bool, bool, bool, int, std::size_t> best{};
    for (std::size_t split = 1; split < rows.size(); ++split) {
        const std::vector<Page> two{laidout(rows.first(split), firstroom), laidout(rows.subspan(split), nextroom)};
        const bool fits = rowsneeded(two[0]) <= firstroom && rowsneeded(two[1]) <= nextroom;
        const bool whole = readable(two[0], firstroom) && readable(two[1], nextroom);
        const bool afterlist = rows[split - 1].entry && !rows[split].entry;
        const std::tuple<bool, bool, bool, int, std::size_t> rank{whole, fits, afterlist, narrowest(two), split};
        if (rank > best) {
            best = rank;
            pages = two;
        }
    }
    return pages;
}

// The entries of the page as their columns show them, shortened as one layout, so that each reads as no other.
void writepage(Screen& screen, const Page& page) {
    const std::vector<std::string> entries = fitentries(placesof(page), Cut::Words);
    auto entry = entries.begin();
    auto list = page.lists.begin();
    for (std::size_t at = 0; at < page.rows.size();) {
        if (list == page.lists.end() || at < list->first) {
            screen.line(page.rows[at++].text);
            continue;
        }
        if (list->layout == 0) {
            for (int k = 0; k < list->count; ++k) screen.line(*entry++);
        } else {
            const Columns columns = listcolumns(*list, screen.row());
            columns.show(screen, list->count, [&](int number) { return entry[number - 1]; });
            screen.moveto(1, rowbelow(columns.lastrow()));
            entry += list->count;
        }
        at += (list++)->count;
    }
}

// `heading` is written straight to the screen, above the review. A review too long for one screen ends its first on
// the prompt of a screen that continues.
bool review(Dialogue& ask, std::string_view prompt, const std::function<void(Review&)>& show,
            const std::function<void(Screen&)>& heading = {}) {
    for (;;) {
        ask.clear();
        if (heading) heading(ask);
        Review lines;
        show(lines);
        // Below the first row of each page an empty line and the prompt follow.
        const std::vector<Page> pages = pagesof(lines, rowsleft(ask) - 1, rowsbelowtop - 1);
        for (const Page& page : std::span(pages).first(pages.size() - 1)) {
            writepage(ask, page);
            ask.line();
            ask.presstocontinue();
            ask.clear();
        }
        writepage(ask, pages.back());
        ask.write(lines.open);
        ask.line();
        ask.write(prompt);
        const Reply reply = ask.yesno();
        ask.goback = reply == Reply::Back;
        if (reply != Reply::Other) return reply != Reply::No;
    }
}

}  // namespace

bool showabilitiesbought(Character& c, Dialogue& ask, const Purchase& purchase) {
    const bool accepted = review(ask, "Okay? (Y/N) ", [&](Review& lines) { showpurchase(c, lines, purchase); });
    if (accepted) confirmpicks(c, purchase);
    return accepted;
}

bool showtraits(const Character& c, Dialogue& ask) {
    return review(
        ask, "Traits okay? (Y/N) ",
        [&](Review& lines) {
            lines.lines({"", "-- Traits --"});
            for (const traitcode trait : everytrait) {
                if (hastrait(c, trait)) lines.entry(traitname(trait));
            }
            lines.line();
            showotherpoints(c, lines);
        },
        [&](Screen& screen) { showheader(c, screen); });
}

}  // namespace stargen::stage2
