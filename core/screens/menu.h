#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/screens/screen.h"

namespace stargen {

// The entries on offer, numbered from 1 in the order in which they were added.
template <class Entry>
class Menu {
public:
    void add(const Entry& entry) { entries_.push_back(entry); }

    // Numbers the entries by name, comparing bytes. Entries of one name keep their order.
    void alphabetize(auto nameof) {
        std::stable_sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
            return std::string_view(nameof(a)) < std::string_view(nameof(b));
        });
    }

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    const Entry& operator[](Operand number) const {
        checkrange(number.value, 1, size(), number.place);
        return entries_[number.value - 1];
    }

private:
    std::vector<Entry> entries_;
};

// `alphabeticalmenu(every<racecode>, isoffered, nameof)`
auto alphabeticalmenu(const auto& candidates, auto offered, auto nameof) {
    Menu<std::remove_cvref_t<decltype(*std::begin(candidates))>> menu;
    for (const auto& candidate : candidates) {
        if (offered(candidate)) menu.add(candidate);
    }
    menu.alphabetize(nameof);
    return menu;
}

// The columns of the long menus: four of 20 characters, and five of 16.
inline const std::vector<int> fourcolumns{1, 21, 41, 61};
inline const std::vector<int> fivecolumns{1, 17, 33, 49, 65};

// A list that runs down one column and on into the next. The last column takes all that is left.
struct Columns {
    std::vector<int> left;  // where each column starts
    int rows;
    int top = 1;

    // Columns of equal length for this many entries.
    static Columns balanced(std::vector<int> left, int entries, int top = 1);
    // The same, above a prompt on the last row of the screen at the lowest. A menu too long for these columns takes
    // four of 20 characters, and a longer one five of 16.
    static Columns onscreen(std::vector<int> left, int entries);

    // Moves the cursor to the place of an entry.
    void place(Screen& screen, int number) const;
    // From the column of an entry to the next column, or past the edge of the screen.
    int span(int number) const;
    // Writes the entries 1 to `count` in their places; one with an empty text leaves a gap.
    void show(Screen& screen, int count, const std::function<std::string(int)>& textof) const;

private:
    int columnof(int number) const;
};

}  // namespace stargen
