/*
 * Settles the character's row in the level table and the points earned on the way to it. The
 * number of rows decides how the list is laid out, and the chosen row is turned into levels before
 * the points are asked for, because the range of points depends on those levels. Non-adventurers
 * and undead leave early and are asked nothing.
 */
#include "stage2/points/current_level.h"

#include "core/rules/levels.h"
#include "core/screens/displays.h"
#include "core/screens/menu.h"

namespace stargen::stage2 {
namespace {

using enum classcode;

// The classes whose table has one row for each level, so that no list is needed.
constexpr ClassSet singleclasses = ClassSet::range(Fighter, Transmuter) | ClassSet::range(FireWizard, WaterWizard) |
                                   ClassSet::range(Alchemist, Chronomancer) | ClassSet::range(Dimensionalist, Gypsy) |
                                   ClassSet{Bard, IceWizard, Psionicist, WildMage};

constexpr int shortlist = 40;

Columns levelcolumns(int rows) {
    if (rows <= shortlist) return {.left = {1, 21, 41}, .rows = 18, .top = 3};
    if (rows <= 80) return {.left = fourcolumns, .rows = 20, .top = 2};
    if (rows <= 100) return {.left = fivecolumns, .rows = 20, .top = 2};
    return {.left = {1, 14, 27, 40, 54, 67}, .rows = 20, .top = 2};
}

// Only the level of the current phase, after a stroke for each phase before it: "10/5/12" becomes "//12".
std::string shortlevellabel(std::string_view label) {
    while (label.ends_with("/0")) label.remove_suffix(2);
    // The last two characters are kept, so a level may have two digits at most. "10/5/0" first
    // loses its "/0"; then "/5" remains, where the stroke is already part of the kept text. A
    // single digit is returned whole.
    if (label.size() < 2) return std::string(label);
    const std::size_t cut = label.size() - 2;
    const auto strokes = static_cast<int>(std::ranges::count(label.substr(0, cut), '/'));
    return concat(repeated("/", strokes), label.substr(cut));
}

void showlevels(const Character& c, Screen& screen) {
    screen.clear();
    if (c.charclass == DualClass) {
        screen.write("How far along is your ", classtext(c), '?');
    } else {
        screen.write("Choose the current level for your ", c.classname[c.charclass]);
    }
    if (singleclasses.has(c.charclass)) return screen.write(" (1-", c.levelchoices, "): ");

    screen.write(':');
    // Past 40 rows the columns are too narrow for full labels with several levels.
    const bool shortened = isdualclassed(c) && c.levelchoices > shortlist;
    levelcolumns(c.levelchoices).show(screen, c.levelchoices, [&](int row) {
        const std::string_view label = c.levelclass[row];
        return concat(padded(row), ". ", shortened ? shortlevellabel(label) : label);
    });
    screen.writeat(1, 22, "Enter your choice: ");
}

int levelsgained(const Character& c) {
    if (isdualclassed(c)) return c.level - 1;
    // A tinker belongs to no group, and advances as a wizard.
    return (c.charclass == Tinker ? int{c.wizardlevel} : highestlevel(c)) - 1;
}

// Each level gained brings 3 to 5 points: four levels gained ask for 12 to 20. A character on the
// first level has gained none and is not asked.
void earnpoints(Character& c, Dialogue& ask) {
    const int gained = levelsgained(c);
    if (gained < 1) return;
    const int least = 3 * gained;
    const int most = 5 * gained;
    c.charpoints += ask.number(least, most, [&] {
        ask.clear();
        ask.write("Character points earned (", least, '-', most, "): ");
    });
}

}  // namespace

void levelandpoints(Character& c, Dialogue& ask) {
    if (c.charclass == NonAdventurer) {
        c.levelchoices = c.toplevel = c.level = 1;
        for (const GroupFields& group : groupfields) c.*group.maximum = 1;
        return;
    }
    c.toplevel = c.levelchoices;
    if (c.charclass == Undead) return computelevels(c, c.level);

    c.level = ask.number(1, c.levelchoices, [&] { showlevels(c, ask); });
    // Must run before `earnpoints`, which reads the levels of the character and not just the row.
    computelevels(c, c.level);
    earnpoints(c, ask);
}

}  // namespace stargen::stage2
