/*
 * Asks for the points of personal disadvantages and later, when too few points are left for
 * traits, offers more of them. The first question only records the number, while the later offer
 * also pays the points out at once. Both keep the total within the same maximum.
 */
#include "stage2/points/disadvantages.h"

#include "core/screens/displays.h"

namespace stargen::stage2 {
namespace {

// The texts of the question spell out this 15, so they have to change with it.
constexpr int mostdisadvantages = 15;
constexpr int enoughfortraits = 6;

void showquestion(const Character& c, Screen& screen) {
    screen.clear();
    showheader(c, screen);
    screen.lines({"Start with your disadvantages (allergies, enemies, colorblind, fanatic,",
                  "  ruthless honesty, say the wrong thing, temper, unlucky, etc., etc.)", "  with your referee.", ""});
    if (c.beginner) screen.lines({"For the most fun, take the full 15 points.", ""});
    if (c.charclass == classcode::Undead) {
        screen.line("This is in addition to the disadvantages of the undead.");
        screen.line("  You have ", c.charpoints, " character points left right now.");
        screen.lines({"  Your referee may not allow any more.", ""});
    }
    screen.write("How many points do you want for these? (0-15) ");
}

void showoffer(const Character& c, Screen& screen) {
    screen.clear();
    showheader(c, screen);
    screen.lines({"", "You lack sufficient points right now", "  to have a good choice of helpful personal traits.", "",
                  "Would you like to acquire a few more points"});
    screen.write("  in exchange for a few", c.disadvpoints > 0 ? " more" : "", " handicaps? (Y/N) ");
}

}  // namespace

void askdisadvantages(Character& c, Dialogue& ask) {
    c.extradisadv = 0;
    c.disadvpoints = ask.number(0, mostdisadvantages, [&] { showquestion(c, ask); });
    // Starts the pool from nothing, except for an undead, whose remaining points the question has
    // just shown.
    if (c.charclass != classcode::Undead) c.charpoints = 0;
}

bool offerhandicaps(Character& c, Dialogue& ask) {
    // With 2 character points and 5 disadvantage points the range is 4 to 10. With 0 and 10 it
    // would be 6 to 5, which is empty, so no offer is made and the result is true.
    const int least = enoughfortraits - c.charpoints;
    const int most = mostdisadvantages - c.disadvpoints;
    if (least < 1 || c.disadvpoints > 10 || least > most) return true;

    do {
        // The offer is repeated after an unfit number, so the user can still decline.
        if (!ask.confirmtyped([&] { showoffer(c, ask); })) return false;
        ask.line();
        ask.write("How many handicap points? (", least, '-', most, ") ");
        ask.getnumber(least, most);
    } while (!ask.gotnumber || !between(ask.numbergot, least, most));
    c.disadvpoints += ask.numbergot;
    c.charpoints += ask.numbergot;
    return true;
}

}  // namespace stargen::stage2
