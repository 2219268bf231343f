#include "core/screens/menu.h"

namespace stargen {

Columns Columns::balanced(std::vector<int> left, int entries, int top) {
    const auto columns = static_cast<int>(left.size());
    return {std::move(left), std::max((entries + columns - 1) / columns, 1), top};
}

Columns Columns::onscreen(std::vector<int> left, int entries) {
    Columns columns = balanced(std::move(left), entries);
    for (const std::vector<int>& layout : {fourcolumns, fivecolumns}) {
        if (columns.rows < Console::height) break;
        columns = balanced(layout, entries);
    }
    return columns;
}

void Columns::place(Screen& screen, int number) const {
    const int column = columnof(number);
    screen.moveto(left[column], top + number - 1 - column * rows);
}

int Columns::span(int number) const {
    const int column = columnof(number);
    const int next = column + 1 < std::ssize(left) ? left[column + 1] : Console::width + 1;
    return next - left[column];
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

}  // namespace stargen
