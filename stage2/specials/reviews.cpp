#include "stage2/specials/reviews.h"

#include <span>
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

// Side by side, in columns of equal width that end before the next one or column 80. A review that five columns leave
// too long for the screen takes six to eight narrower ones.
const std::vector<int> columnlayouts[] = {{1},
                                          {1, 41},
                                          {1, 28, 55},
                                          fourcolumns,
                                          fivecolumns,
                                          {1, 14, 27, 40, 53, 66},
                                          {1, 12, 23, 34, 45, 56, 67},
                                          {1, 11, 21, 31, 41, 51, 61, 71}};

// The rows that a review takes with its lists set in these columns.
int rowsneeded(const Review& review, const std::vector<int>& left) {
    int rows = 0, entries = 0;
    const auto endlist = [&] {
        if (entries > 0) rows += Columns::balanced(left, entries).rows;
        entries = 0;
    };
    for (const Review::Row& row : review.rows) {
        if (row.entry) {
            ++entries;
            continue;
        }
        endlist();
        ++rows;
    }
    endlist();
    return rows;
}

// The columns of a list that starts on a row. An entry keeps a blank before the next column and the edge.
Columns listcolumns(const std::vector<int>& left, int entries, int top = 1) {
    Columns columns = Columns::balanced(left, entries, top);
    columns.margins.edge = 1;
    return columns;
}

// The entries of every list as their columns show them, shortened as one layout, so that each reads as no other entry
// of the review. The indent of an entry stays whole.
std::vector<std::string> fittedentries(const Review& review, const std::vector<int>& left) {
    std::vector<EntryPlace> places;
    for (auto row = review.rows.begin(); row != review.rows.end();) {
        const auto list = std::find_if(row, review.rows.end(), [](const Review::Row& other) { return !other.entry; });
        const int count = std::distance(row, list);
        const Columns columns = listcolumns(left, count);
        for (int number = 1; number <= count; ++number, ++row) {
            const std::size_t indent = std::min(row->text.find_first_not_of(' '), row->text.size());
            places.push_back({{.number = row->text.substr(0, indent), .name = row->text.substr(indent)},
                              columns.room(number, count)});
        }
        if (row != review.rows.end()) ++row;
    }
    return fitentries(places, Cut::Words);
}

void writelist(Screen& screen, std::span<const std::string> list, const std::vector<int>& left) {
    if (left.size() == 1) {
        for (const std::string& entry : list) screen.line(entry);
        return;
    }
    const Columns columns = listcolumns(left, std::ssize(list), screen.row());
    columns.show(screen, std::ssize(list), [&](int number) { return list[number - 1]; });
    screen.moveto(1, columns.top + columns.rows);
}

// Writes the review with its lists in as few columns as keep its first row and the question below it on the screen.
void writereview(Screen& screen, const Review& review) {
    const int room = rowsleft(screen) - 1;  // below the first row: an empty line and the question follow
    const std::vector<int>& left = fewestcolumns(
        columnlayouts, [&](const std::vector<int>& layout) { return rowsneeded(review, layout) <= room; });
    const std::vector<std::string> entries = fittedentries(review, left);
    auto entry = entries.begin();
    for (auto row = review.rows.begin(); row != review.rows.end();) {
        if (!row->entry) {
            screen.line((row++)->text);
            continue;
        }
        const auto list = std::find_if(row, review.rows.end(), [](const Review::Row& other) { return !other.entry; });
        const auto count = std::distance(row, list);
        writelist(screen, {entry, entry + count}, left);
        entry += count;
        row = list;
    }
    screen.write(review.open);
}

// `heading` is written straight to the screen, above the review.
bool review(Dialogue& ask, std::string_view prompt, const std::function<void(Review&)>& show,
            const std::function<void(Screen&)>& heading = {}) {
    for (;;) {
        ask.clear();
        if (heading) heading(ask);
        Review lines;
        show(lines);
        writereview(ask, lines);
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
