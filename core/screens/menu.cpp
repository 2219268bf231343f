#include "core/screens/menu.h"

#include "core/screens/short_names.h"

namespace stargen {

int widthof(const Entry& entry) {
    return static_cast<int>(entry.number.size() + entry.name.size() + entry.after.size() + entry.remark.size());
}

int roomforname(const Entry& entry, int room) {
    return room - static_cast<int>(entry.number.size() + entry.after.size());
}

std::vector<std::string> fitentries(const std::vector<EntryPlace>& places) {
    const auto cutsname = [](const EntryPlace& place) {
        return widthof(place.entry) > place.room && roomforname(place.entry, place.room) < std::ssize(place.entry.name);
    };
    // A name that keeps all its letters is still one to be told from the others.
    std::vector<std::string> shortened;
    if (std::ranges::any_of(places, cutsname)) {
        std::vector<NamePlace> names;
        names.reserve(places.size());
        for (const EntryPlace& place : places) {
            const int length = std::ssize(place.entry.name);
            names.push_back({place.entry.name, cutsname(place) ? roomforname(place.entry, place.room) : length});
        }
        shortened = shortnames(names);
    }

    std::vector<std::string> texts;
    texts.reserve(places.size());
    for (std::size_t k = 0; k < places.size(); ++k) {
        const auto& [entry, room] = places[k];
        if (cutsname(places[k])) {
            texts.push_back(concat(entry.number, shortened[k], entry.after));
        } else {
            std::string whole = concat(entry.number, entry.name, entry.after, entry.remark);
            if (std::ssize(whole) > room) whole.resize(std::max(room, 0));
            texts.push_back(std::move(whole));
        }
    }
    return texts;
}

std::string fitentry(const Entry& entry, int room) { return fitentries({{entry, room}}).front(); }

Columns Columns::balanced(std::vector<int> left, int entries, int top) {
    const auto columns = static_cast<int>(left.size());
    return {std::move(left), std::max((entries + columns - 1) / columns, 1), top};
}

Columns Columns::onscreen(std::vector<int> left, int entries, int promptrows) {
    const std::vector<int> layouts[] = {std::move(left), fourcolumns, fivecolumns};
    return balanced(fewestcolumns(layouts,
                                  [&](const std::vector<int>& layout) {
                                      return balanced(layout, entries).rows + promptrows <= Console::height;
                                  }),
                    entries);
}

std::vector<std::string> Columns::fit(int count, const std::function<Entry(int)>& entryof) const {
    std::vector<EntryPlace> places;
    places.reserve(count);
    for (int number = 1; number <= count; ++number) places.push_back({entryof(number), room(number, count)});
    return fitentries(places);
}

void Columns::place(Screen& screen, int number) const {
    const int column = columnof(number);
    screen.moveto(left[column], top + number - 1 - column * rows);
}

int Columns::room(int number, int count) const {
    const int column = columnof(number);
    const bool beside = column + 1 < std::ssize(left) && (!margins.overempty || number + rows <= count);
    return beside ? left[column + 1] - margins.column - left[column] : Console::width + 1 - margins.edge - left[column];
}

int Columns::columnof(int number) const {
    return std::clamp((number - 1) / rows, 0, static_cast<int>(left.size()) - 1);
}

void Columns::show(Screen& screen, int count, const std::function<std::string(int)>& textof) const {
    for (int number = 1; number <= count; ++number) {
        place(screen, number);
        screen.write(textof(number));
    }
}

const std::vector<int>& fewestcolumns(std::span<const std::vector<int>> layouts,
                                      const std::function<bool(const std::vector<int>&)>& fits) {
    const auto found = std::ranges::find_if(layouts, fits);
    return found == layouts.end() ? layouts.back() : *found;
}

}  // namespace stargen
