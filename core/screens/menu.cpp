/*
 * Fits the entries of a menu into columns and puts them on the screen. A `Columns` layout turns an
 * entry's number into a column and a row, and from the same figures works out how wide the entry
 * may be. `fit` passes those widths to `fitentries`, which cuts the entries one by one or shortens
 * their names together; `show` then writes the texts at their places. Placing and fitting must use
 * the same layout, or texts run into the next column.
 */
#include "core/screens/menu.h"

#include "core/screens/short_names.h"

namespace stargen {

// The remark is not counted, since it is given up before the name: with 20 columns, a number of 4
// and 6 after the name leave 10 letters.
int roomforname(const Entry& entry, int room) {
    return room - static_cast<int>(entry.number.size() + entry.after.size());
}

namespace {

// The columns that an entry takes whole.
int widthof(const Entry& entry) {
    return static_cast<int>(entry.number.size() + entry.name.size() + entry.after.size() + entry.remark.size());
}

// Losing the remark can be enough: a number of 3, a name of 12, 4 after it and a remark of 5 make
// 24, yet in 20 columns the name has room for 13 and stays whole.
bool cutsname(const Entry& entry, int room) {
    return widthof(entry) > room && roomforname(entry, room) < std::ssize(entry.name);
}

// The entry with its name as given, where the entry is cut.
std::string fitted(const Entry& entry, int room, std::string_view name) {
    // The number and what follows the name are not cut even if they alone exceed the room; the
    // text is then wider than its place.
    if (cutsname(entry, room)) return concat(entry.number, name, entry.after);
    std::string whole;
    whole.reserve(widthof(entry));
    whole.append(entry.number).append(entry.name).append(entry.after).append(entry.remark);
    // The name is known to fit here, so the cut falls within the remark.
    if (std::ssize(whole) > room) whole.resize(std::max(room, 0));
    return whole;
}

// The names of the entries and their rooms. A name that keeps all its letters is still one to be told from the others.
std::vector<NamePlace> nameplaces(const std::vector<EntryPlace>& places) {
    std::vector<NamePlace> names;
    names.reserve(places.size());
    for (const auto& [entry, room] : places) {
        const int length = static_cast<int>(entry.name.size());
        // An uncut name gets its own length as room, which makes the shortening return it
        // unchanged while still comparing it with the others.
        names.push_back({entry.name, cutsname(entry, room) ? roomforname(entry, room) : length});
    }
    return names;
}

}  // namespace

std::vector<std::string> fitentries(const std::vector<EntryPlace>& places, Cut cut) {
    std::vector<std::string> texts;
    texts.reserve(places.size());
    if (cut == Cut::End ||
        std::ranges::none_of(places, [](const EntryPlace& place) { return cutsname(place.entry, place.room); })) {
        for (const auto& [entry, room] : places) texts.push_back(fitentry(entry, room));
        return texts;
    }
    // The names are shortened in one call because each depends on the others; the results are
    // matched to the entries by position.
    const std::vector<std::string> shortened = shortnames(nameplaces(places));
    for (std::size_t k = 0; k < places.size(); ++k)
        texts.push_back(fitted(places[k].entry, places[k].room, shortened[k]));
    return texts;
}

bool fitswhole(const std::vector<EntryPlace>& places) {
    const auto hasroom = [](const EntryPlace& place) { return roomforname(place.entry, place.room) >= 1; };
    return std::ranges::all_of(places, hasroom) && readswhole(nameplaces(places));
}

std::string fitentry(const Entry& entry, int room) {
    // Without the lower limit of 0, a negative room would become a huge unsigned count and keep
    // the whole name.
    return fitted(entry, room, std::string_view(entry.name).substr(0, std::max(roomforname(entry, room), 0)));
}

Columns Columns::balanced(std::vector<int> left, int entries, int top) {
    const auto columns = static_cast<int>(left.size());
    // Rounded up: 41 entries in four columns take 11 rows, the last column holding 8. No entries
    // still give one row, because `columnof` divides by `rows`.
    return {std::move(left), std::max((entries + columns - 1) / columns, 1), top};
}

Columns Columns::onscreen(std::vector<int> left, int entries, int promptrows) {
    const std::vector<int> layouts[] = {std::move(left), fourcolumns, fivecolumns};
    // At a height of 25 with one prompt row, four columns serve up to 96 entries. The chosen
    // layout is copied into the result before the local array goes.
    return balanced(fewestcolumns(layouts,
                                  [&](const std::vector<int>& layout) {
                                      return balanced(layout, entries).rows + promptrows <= Console::height;
                                  }),
                    entries);
}

std::vector<std::string> Columns::fit(int count, const std::function<Entry(int)>& entryof, Cut cut) const {
    std::vector<EntryPlace> places;
    places.reserve(count);
    for (int number = 1; number <= count; ++number) places.push_back({entryof(number), room(number, count)});
    return fitentries(places, cut);
}

void Columns::place(Screen& screen, int number) const {
    const int column = columnof(number);
    // With 11 rows, number 25 falls in the third column (index 2), two rows below `top`.
    screen.moveto(left[column], top + number - 1 - column * rows);
}

int Columns::room(int number, int count) const {
    const int column = columnof(number);
    // With `overempty`, an entry that has no neighbour in its row may run to the edge of the
    // screen, as the columns further right are empty in that row too.
    const bool beside = column + 1 < std::ssize(left) && (!margins.overempty || number + rows <= count);
    return beside ? left[column + 1] - margins.column - left[column] : Console::width + 1 - margins.edge - left[column];
}

int Columns::columnof(int number) const {
    // Numbers beyond the last column stay in it and go further down: with two columns of 5 rows,
    // number 12 stands six rows below `top`.
    return std::clamp((number - 1) / rows, 0, static_cast<int>(left.size()) - 1);
}

void Columns::show(Screen& screen, int count, const std::function<std::string(int)>& textof) const {
    for (int number = 1; number <= count; ++number) {
        place(screen, number);
        screen.write(textof(number));
    }
}

void Columns::show(Screen& screen, const std::vector<std::string>& entries) const {
    for (int number = 1; const std::string& entry : entries) {
        place(screen, number++);
        screen.write(entry);
    }
}

// The result refers to one of the caller's layouts and lives no longer than they do. There must be
// at least one.
const std::vector<int>& fewestcolumns(std::span<const std::vector<int>> layouts,
                                      const std::function<bool(const std::vector<int>&)>& fits) {
    const auto found = std::ranges::find_if(layouts, fits);
    return found == layouts.end() ? layouts.back() : *found;
}

}  // namespace stargen
