/*
 * Shows the areas of concern that a priest, paladin or ranger may choose and reads one choice. A
 * focus or devotion comes from an alphabetical menu with its own numbering, and a sect's areas
 * from one that uses their codes. Both draw their entries the same way, with marks for the
 * favorites of race, specialty and faction. Neither changes the character; the caller receives the
 * area or nothing.
 */
#include "stage2/priests/area_menu.h"

#include "core/rules/levels.h"
#include "core/screens/edge.h"
#include "core/screens/menu.h"
#include "stage2/priests/eligibility.h"
#include "stage2/priests/favourites.h"

namespace stargen::stage2 {
namespace {

constexpr int areacount = number(lastcode(focuscode{}));
// One past the last code, so it cannot be mistaken for an area. The sect menu writes it as the
// fixed text "73. DONE", which must be changed along with it.
constexpr int done = areacount + 1;

// Indexed from 1 by the pick about to be made: pick 4 reads "up to 1 more area".
constexpr Array<std::string_view, 1, maxsectareas> picksleft{"1-4 areas", "up to 3 more areas", "up to 2 more areas",
                                                             "up to 1 more area"};

bool choosesdevotion(const Character& c) {
    using enum classcode;
    return oneof(c.charclass, {Paladin, Ranger, RangerMagician, RangerThief, RangerPsionicist, RangerBard}) ||
           hasphase(c, {Paladin, Ranger});
}

void showheading(const Character& c, Screen& screen, int pick) {
    screen.clear();
    // Tested before the sects, so a paladin or ranger gets this heading in a campaign with named
    // sects too.
    if (choosesdevotion(c)) {
        screen.write("Choose Special Devotion:");
    } else if (c.namedsects) {
        screen.write("Choose ", picksleft[pick], " of concern for your sect:");
    } else {
        screen.line("Choose Focus for ", c.naturecleric ? "Nature " : "Specialty ", "Priest",
                    c.sex == sexcode::Female ? "ess:" : ":");
    }
}

// An entry, and the legend of each of its marks. Generic carries no mark.
void showarea(const Character& c, Screen& screen, int entry, focuscode area) {
    const bool markable = area != focuscode::Generic;
    const bool byrace = markable && racefavourites(c).has(area);
    const bool byspecialty = markable && specialtyfavourites(c).has(area);
    const bool byfaction = factionfavourites(c).has(area);
    const std::string marks = concat(byrace ? "*" : "", byspecialty ? "#" : "", markable && byfaction ? "&" : "");

    // Numbers below 10 start one column further right, to line up with those of two digits. Four
    // columns of 18 rows hold 72 entries and leave the lines from 21 on to the legends.
    const Columns columns{.left = {entry < 10 ? 3 : 2, 22, 42, 62}, .rows = 18, .top = 3};
    columns.place(screen, entry);
    screen.write(marks.empty() ? " " : marks, entry, ". ", focusnames[area]);

    // Each marked entry writes its legend again at the same place, so a legend appears only if
    // some entry calls for it.
    if (byrace && !racepantheonlocked(c)) screen.writeat(41, 23, "* ", c.racename[c.racecopy], " favorite");
    if (byspecialty) screen.writeat(41, 22, "# ", c.specialtyname, " favorite");
    if (byfaction) screen.writeat(41, 21, "& ", c.factionname, " favorite");
}

void showprompt(Screen& screen) { screen.writeat(1, promptrow, "Enter your choice: "); }

// The areas of a sect keep their codes as numbers.
void showsectmenu(const Character& c, Screen& screen, const FocusSet& offered, int pick) {
    showheading(c, screen, pick);
    for (const focuscode area : every<focuscode>) {
        if (offered.has(area)) showarea(c, screen, number(area), area);
    }
    if (pick > 1) screen.writeat(63, 22, "73. DONE");
    screen.writeat(1, 22, "Each costs 10 character points.");
    screen.writeat(1, 23, "  You presently have ", c.charpoints, " character points.");
    showprompt(screen);
}

}  // namespace

// Asks once. A missing number or one beyond the menu gives nothing, and it is up to the caller to
// ask again.
std::optional<focuscode> askfocus(const Character& c, Dialogue& ask) {
    const FocusSet offered = offeredareas(c, true);
    const Menu<focuscode> menu = alphabeticalmenu(
        every<focuscode>, [&](focuscode area) { return offered.has(area); },
        [](focuscode area) { return focusnames[area]; });

    showheading(c, ask, 1);
    for (int entry = 1; entry <= menu.size(); ++entry) showarea(c, ask, entry, menu[entry]);
    showprompt(ask);
    ask.getnumber(1, areacount);
    // The prompt allows any number up to `areacount`, but the menu may be shorter, so its size is
    // checked before it is indexed.
    if (!ask.gotnumber || !between(ask.numbergot, 1, menu.size())) return std::nullopt;
    return menu[ask.numbergot];
}

std::optional<focuscode> asksectarea(const Character& c, Dialogue& ask, int pick) {
    const FocusSet offered = offeredareas(c, pick == 1);
    // With no area left no number could be accepted, so the question is not put.
    if (offered.empty()) return std::nullopt;

    const auto answer = ask.choose({.low = 1,
                                    .high = areacount,
                                    .accepts = [&](int entry) { return offered.has(codeof<focuscode>(entry)); },
                                    .exit = pick > 1 ? std::optional(done) : std::nullopt,
                                    .onback = OnBack::AskAgain},
                                   [&] { showsectmenu(c, ask, offered, pick); });
    // `done` is no area code and has to be caught before the conversion.
    if (!answer || answer == done) return std::nullopt;
    return codeof<focuscode>(*answer);
}

}  // namespace stargen::stage2
