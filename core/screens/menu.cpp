#include "core/screens/menu.h"

namespace stargen {

std::string cutname(std::string_view name, int length) { return std::string(name.substr(0, std::max(length, 0))); }

int widthof(const Entry& entry) {
    return static_cast<int>(entry.number.size() + entry.name.size() + entry.after.size() + entry.remark.size());
}

int roomforname(const Entry& entry, int room) {
    return room - static_cast<int>(entry.number.size() + entry.after.size());
}

std::string fitentry(const Entry& entry, int room) {
    const std::string whole = concat(entry.number, entry.name, entry.after, entry.remark);
    if (widthof(entry) <= room) return whole;
    if (roomforname(entry, room) >= std::ssize(entry.name)) return whole.substr(0, std::max(room, 0));
    return concat(entry.number, cutname(entry.name, roomforname(entry, room)), entry.after);
}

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
