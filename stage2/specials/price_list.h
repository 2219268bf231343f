// The menu that specials, traits and restrictions share.
#pragma once

#include <functional>
#include <string>

#include "core/screens/dialogue.h"
#include "core/screens/edge.h"
#include "core/screens/menu.h"
#include "stage2/specials/offers.h"

namespace stargen::stage2 {

// The offers of one visit in alphabetical order, and Done after them. A row that is not shown keeps its number.
template <Code C>
class PriceList {
public:
    struct Row : Offer<C> {
        std::string_view name;
    };

    // The last offer's sort key stays with the character, where the sheet takes it as a sign that a menu was seen.
    PriceList(Character& c, const Offers<C>& offers, auto nameof) {
        // Of two names with one key, the later offer comes first.
        for (auto offer = offers.rbegin(); offer != offers.rend(); ++offer) rows_.add({*offer, nameof(offer->item)});
        if (!offers.empty()) c.specialtext = c.specialtext2 = nameof(offers.back().item);
        rows_.alphabetize([](const Row& row) { return row.name.substr(0, keylength); });
    }

    const Row& operator[](int number) const { return rows_[number]; }
    bool empty() const { return rows_.empty(); }
    int done() const { return rows_.size() + 1; }
    bool any(auto test) const { return std::ranges::any_of(rows_, test); }

    // Writes the rows that have a label, each followed by what `suffixof` gives it and its price. A row too wide for
    // its column loses the end of its label: its number, suffix and price stay whole.
    void show(Screen& screen, const std::function<std::string(const Row&)>& labelof,
              const std::function<std::string(const Row&)>& suffixof = {}) const {
        const Columns layout = columns();
        layout.show(screen, rows_.size(), [&](int number) {
            const Row& row = rows_[number];
            std::string label = labelof(row);
            if (label.empty()) return label;
            const Entry entry{concat(padded(number), ". "), label,
                              concat(suffixof ? suffixof(row) : "", " [", row.points, ']')};
            return fitentry(entry, layout.room(number, rows_.size()));
        });
    }

    // As much of a name as fits into a column.
    std::string_view fitted(std::string_view name) const { return crowded() ? name.substr(0, 16) : name; }

    // Below the last column.
    void showdone(Screen& screen, std::string_view text) const {
        screen.writeat(columns().left.back(), empty() ? 1 : rowbelow(columns().lastrow()), padded(done()), text);
    }

    // A refused "?" is drawn again at once.
    Question question(const Character& c, const std::function<bool(int)>& accepts) const {
        return {.low = 1,
                .high = done(),
                .accepts = accepts,
                .onback = c.spendanything ? OnBack::Leave : OnBack::AskAgain,
                .drawagain = DrawAgain::AfterQuestionMark};
    }

private:
    static constexpr std::size_t keylength = 21;

    bool crowded() const { return rows_.size() > 44; }
    // An entry may reach the next column.
    Columns columns() const {
        Columns layout = Columns::balanced(crowded() ? std::vector{1, 28, 56} : std::vector{1, 41}, rows_.size());
        layout.margins.column = 0;
        return layout;
    }

    Menu<Row> rows_;
};

}  // namespace stargen::stage2
