/*
 * Lets the user spend character points one at a time on a list of ratings. Each attempt lives in a
 * Raises object, which counts the steps per rating and the points left without touching the
 * character. spendpoints fills it from the answers, and raiseratings then asks for approval. Only
 * approval writes the new values and the remaining points back; a refusal discards the object and
 * starts afresh.
 */
#include "stage3/proficiencies/raise_menu.h"

#include "core/rules/proficiencies.h"
#include "core/screens/edge.h"

namespace stargen::stage3 {
namespace {

// One attempt at spending the points.
class Raises {
public:
    Raises(const RaiseMenu& menu, int points) : menu_(menu), points_(points), steps_(menu.ratings.size()) {}

    int pointsleft() const { return points_; }
    // The cap applies to the value before its modifier. An entry without a value is shown but
    // cannot be raised.
    bool canraise(int number) const { return menu_.ratings[number].value && value(number) < ratingcap; }
    // Checks nothing itself: the caller must have tested canraise and have a point left. Menu
    // numbers start at 1 and `steps_` at 0, hence the subtraction.
    void raise(int number) {
        ++entryof(steps_, number - 1);
        --points_;
    }

    void show(Screen& screen) const;
    void apply(Character& c) const;

private:
    int value(int number) const { return menu_.ratings[number].value.value_or(0) + entryof(steps_, number - 1); }
    Entry entry(int number) const;

    // Held by reference, so the menu must outlive the attempt.
    const RaiseMenu& menu_;
    int points_;
    std::vector<int> steps_;
};

Entry Raises::entry(int number) const {
    const Rating& rating = menu_.ratings[number];
    const std::string figure =
        rating.value ? concat(" [", rating.prefix, value(number) + rating.modifier, "]") : " [--]  ";
    return {concat(padded(number), ". "), std::string(rating.name), figure,
            concat(rating.remark, value(number) == ratingcap ? rating.capmark : "")};
}

// An entry keeps a blank before the next one and the edge of the screen, and may run on where its row has no next. In
// the menu's own columns a name too long loses its end; in the narrower ones of a longer menu, letters of each word.
void Raises::show(Screen& screen) const {
    const int count = menu_.ratings.size();
    Columns columns = Columns::onscreen(menu_.columns, count);
    columns.rows = std::max(columns.rows, raisemenurows);
    columns.margins = {.column = 1, .edge = 1, .overempty = true};
    screen.clear();
    const Cut cut = columns.left == menu_.columns ? Cut::End : Cut::Words;
    const auto entryof = [&](int number) { return entry(number); };
    columns.show(screen, columns.fit(count, entryof, cut));
}

void Raises::apply(Character& c) const {
    // Stores each entry, raised or not; one without a value stores 0.
    for (int number = 1; number <= menu_.ratings.size(); ++number) menu_.ratings[number].store(value(number));
    c.charpoints = points_;
}

void spendpoints(Dialogue& ask, Raises& raises, int count) {
    const Question question{.low = 1,
                            .high = count,
                            .accepts = [&](int number) { return raises.canraise(number); },
                            .exit = 0,
                            .drawagain = DrawAgain::Always};
    // If each rating reaches the cap while points remain, no number is accepted and the user has
    // to leave with "0" or go back.
    while (raises.pointsleft() > 0) {
        const int number =
            ask.choose(question,
                       [&] {
                           raises.show(ask);
                           movebelow(ask, count > raisemenurows ? 23 : 1);
                           ask.write(raises.pointsleft(), " character points left.  Enhance which ability ( 1-", count,
                                     "; \"0\" exits): ");
                       })
                .value_or(0);
        if (number == 0) return;
        raises.raise(number);
    }
}

}  // namespace

void raiseratings(Character& c, Dialogue& ask, const RaiseMenu& menu) {
    if (c.charpoints <= 0 || menu.ratings.empty()) return;
    for (;;) {
        // Nothing has been written to the character yet, so a second attempt has the full points
        // again: 3 points with 2 spent and refused are 3 once more.
        Raises raises(menu, c.charpoints);
        spendpoints(ask, raises, menu.ratings.size());
        // Going back leaves ratings and points as they were, because apply has not run.
        if (ask.goback) return;
        const bool accepted = ask.confirmtyped([&] {
            raises.show(ask);
            movebelow(ask, menu.confirmationrow);
            ask.write("Okay? (Y/N) ");
        });
        if (accepted) return raises.apply(c);
    }
}

}  // namespace stargen::stage3
