#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/screens/screen.h"

namespace stargen {

// The entries on offer, numbered from 1 in the order in which they were added.
template <class Item>
class Menu {
public:
    void add(const Item& entry) { entries_.push_back(entry); }

    // Numbers the entries by name, comparing bytes. Entries of one name keep their order.
    void alphabetize(auto nameof) {
        std::stable_sort(entries_.begin(), entries_.end(), [&](const Item& a, const Item& b) {
            return std::string_view(nameof(a)) < std::string_view(nameof(b));
        });
    }

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    const Item& operator[](Operand number) const {
        checkrange(number.value, 1, size(), number.place);
        return entries_[number.value - 1];
    }

private:
    std::vector<Item> entries_;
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

// The columns of the long menus: four of 20 characters, five of 16, six of 13 and seven of 11.
inline const std::vector<int> fourcolumns{1, 21, 41, 61};
inline const std::vector<int> fivecolumns{1, 17, 33, 49, 65};
inline const std::vector<int> sixcolumns{1, 14, 27, 40, 53, 66};
inline const std::vector<int> sevencolumns{1, 12, 23, 34, 45, 56, 67};

// An entry of a list in columns: its number, its name, what follows the name, such as a price, and a remark that
// may be lost.
struct Entry {
    std::string number;
    std::string name;
    std::string after;
    std::string remark;
};

// How many letters of the name have room when the entry is cut to `room` columns; less than 1 where it has none.
int roomforname(const Entry& entry, int room);

// An entry and the columns it may take.
struct EntryPlace {
    Entry entry;
    int room;
};

// How an entry too wide for its room loses letters of its name.
enum class Cut {
    End,    // the end of the name goes, as in the menus that the game lays out
    Words,  // each word of the name is shortened, so that it reads as no other name of its layout
};

// The entries of one layout, each cut to its room: it loses its remark first, then letters of its name, while its
// number and what follows the name stay whole.
std::vector<std::string> fitentries(const std::vector<EntryPlace>& places, Cut cut);
// Whether the entries of a layout, their names shortened word by word, each keep their figures and marks, and read as
// no other.
bool fitswhole(const std::vector<EntryPlace>& places);
// One entry alone, with the end of its name cut.
std::string fitentry(const Entry& entry, int room);

// A list that runs down one column and on into the next. The last column takes all that is left.
struct Columns {
    // What an entry leaves blank after it.
    struct Margins {
        int column = 1;  // before the next column
        int edge = 0;    // before the edge of the screen
        // Whether an entry may run on over a next column that has no entry in its row.
        bool overempty = false;
    };

    std::vector<int> left;  // where each column starts
    int rows;
    int top = 1;
    Margins margins{};

    // Columns of equal length for this many entries.
    static Columns balanced(std::vector<int> left, int entries, int top = 1);
    // The same, above a prompt of this many rows that ends on the last row of the screen at the lowest. A menu too
    // long for these columns takes four of 20 characters, and a longer one five of 16.
    static Columns onscreen(std::vector<int> left, int entries, int promptrows = 1);

    // The row of the lowest entries.
    int lastrow() const { return top + rows - 1; }
    // Moves the cursor to the place of an entry.
    void place(Screen& screen, int number) const;
    // How wide the entry of a number may be, among `count` entries: up to its margin before the next column or the
    // edge of the screen.
    int room(int number, int count) const;
    // The entries 1 to `count`, each cut to its room, as one layout; an entry that is all empty stays empty.
    std::vector<std::string> fit(int count, const std::function<Entry(int)>& entryof, Cut cut = Cut::End) const;
    // Writes the entries 1 to `count` in their places; one with an empty text leaves a gap.
    void show(Screen& screen, int count, const std::function<std::string(int)>& textof) const;
    // The same for entries fitted already, from 1 on.
    void show(Screen& screen, const std::vector<std::string>& entries) const;

private:
    int columnof(int number) const;
};

// The first of these layouts, from the fewest columns up, that `fits`; the last where none does.
const std::vector<int>& fewestcolumns(std::span<const std::vector<int>> layouts,
                                      const std::function<bool(const std::vector<int>&)>& fits);

}  // namespace stargen
