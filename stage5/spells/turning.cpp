/*
 * Writes a character's power over the undead. turnundead decides whether the section appears and
 * whether it holds the table of rolls or a note that there is no such power. For the table, the
 * effective level picks one row of twelve results, printed in two columns. Both forms also give a
 * base roll for creatures of the outer planes.
 */
#include "stage5/spells/turning.h"

#include <algorithm>

#include "core/base/bands.h"
#include "core/rules/levels.h"

namespace stargen::stage5 {
namespace {

using enum classcode;

// From the skeleton to the lich: the roll needed, T to turn, D to destroy, and D* to destroy twice as many.
using TurnRolls = Array<std::string_view, 1, 12>;

// clang-format off
constexpr Band<TurnRolls> turningtable[] = {
    {-1, {"16", "19", "20", "  ", "  ", "  ", "  ", "  ", "  ", "  ", "  ", "  "}},
    { 0, {"13", "16", "19", "20", "  ", "  ", "  ", "  ", "  ", "  ", "  ", "  "}},
    { 1, {"10", "13", "16", "19", "20", "  ", "  ", "  ", "  ", "  ", "  ", "  "}},
    { 2, {"7 ", "10", "13", "16", "19", "20", "  ", "  ", "  ", "  ", "  ", "  "}},
    { 3, {"4 ", "7 ", "10", "13", "16", "19", "20", "  ", "  ", "  ", "  ", "  "}},
    { 4, {"T ", "4 ", "7 ", "10", "13", "16", "19", "20", "  ", "  ", "  ", "  "}},
    { 5, {"T ", "T ", "4 ", "7 ", "10", "13", "16", "19", "20", "  ", "  ", "  "}},
    { 6, {"D ", "T ", "T ", "4 ", "7 ", "10", "13", "16", "19", "20", "  ", "  "}},
    { 7, {"D ", "D ", "T ", "T ", "4 ", "7 ", "10", "13", "16", "19", "20", "  "}},
    { 8, {"D*", "D ", "D ", "T ", "T ", "4 ", "7 ", "10", "13", "16", "19", "20"}},
    { 9, {"D*", "D*", "D ", "D ", "T ", "T ", "4 ", "7 ", "10", "13", "16", "19"}},
    {11, {"D*", "D*", "D*", "D ", "D ", "T ", "T ", "4 ", "7 ", "10", "13", "16"}},
    {13, {"D*", "D*", "D*", "D*", "D ", "D ", "T ", "T ", "4 ", "7 ", "10", "13"}},
    {30, {"D*", "D*", "D*", "D*", "D*", "D ", "D ", "T ", "T ", "4 ", "7 ", "10"}},
};
// clang-format on

// A paladin turns as a priest of two levels less.
int turnlevel(const Character& c) {
    // This can fall below zero: a first-level paladin gets -1, which is why the table starts
    // there.
    const int aspaladin = c.fighterlevel - 2;
    if (c.charclass == Paladin) return aspaladin;
    // With a paladin phase the better of the two powers counts: priest level 3 and fighter level 8
    // turn as level 6.
    return hasphase(c, {Paladin}) ? std::max<int>(c.priestlevel, aspaladin) : int{c.priestlevel};
}

// The roll against creatures of the outer planes is harder for one whose power is only a paladin's.
int baseroll(const Character& c, bool ascleric) {
    // The && binds first, and the choice applies to the whole condition. A plain Paladin needs 13
    // whatever ascleric says, a mixed one needs it only without ascleric, and everyone else needs
    // 11.
    return c.charclass == Paladin || (hasphase(c, {Paladin}) && !ascleric) ? 13 : 11;
}

void nopower(const Character& c, Writer& sheet) {
    sheet.line('/', c.charactername, " has no special power over the undead, and cannot");
    sheet.line("  turn or recruit most creatures from the outer planes.");
    // An arcanist counts as a cleric here, though not in turningrolls. It matters only with a
    // paladin phase, where it lowers the roll from 13 to 11.
    sheet.line("  Base roll to recruit ones that should be allies: ",
               baseroll(c, hasphase(c, {Cleric}) || c.isarcanist), " or higher");
}

void turningrolls(const Character& c, Writer& sheet) {
    // A row serves the levels up to its number, so a paladin of level 12 turns as level 10 and
    // uses the row marked 11, where a lich needs 16.
    const TurnRolls& turnrolls = bandfor(turningtable, turnlevel(c));
    sheet.line(c.charactername, c.cancommandundead ? " commands the undead into service (roll # or higher on d20):"
                                                   : " turns the undead (roll # or higher on d20):");
    sheet.line();
    // The results are numbered from 1: 1 to 6 run down the left column and 7 to 12 down the right.
    // Each text is two characters wide, blanks included, which keeps the right column straight.
    sheet.line("   Skeleton: ", turnrolls[1], "       Wraith:  ", turnrolls[7]);
    sheet.line("   Zombie:   ", turnrolls[2], "       Mummy:   ", turnrolls[8]);
    sheet.line("   Ghoul:    ", turnrolls[3], "       Spectre: ", turnrolls[9]);
    sheet.line("   Shadow:   ", turnrolls[4], "       Vampire: ", turnrolls[10]);
    sheet.line("   Wight:    ", turnrolls[5], "       Ghost:   ", turnrolls[11]);
    sheet.line("   Ghast:    ", turnrolls[6], "       Lich:    ", turnrolls[12]);
    sheet.line();
    // Commanding uses the same rolls as turning; only the wording differs.
    sheet.line("   2d6 undead are affected.  D*: 2d12 are ", c.cancommandundead ? "enslaved." : "destroyed.");
    sheet.line();
    sheet.line("   Base roll for outer-planes creatures: ", baseroll(c, hasphase(c, {Cleric})), " or higher...");
    sheet.line("  or ask your referee.");
    // The rolls above are not adjusted for this; the reader has to apply it.
    if (c.ravenloftwarnings)
        sheet.lines({"", "In Ravenloft, undead are turned as if the cleric were one level lower."});
}

}  // namespace

void turnundead(const Character& c, Writer& sheet) {
    // A set turnundeadflag suppresses the section, as being a druid does. Priest level 0 is let
    // through only for an arcanist.
    if (c.turnundeadflag || c.isdruid || (c.priestlevel == 0 && !c.isarcanist)) return;
    if (oneof(c.charclass, {Ranger, RangerMagician, RangerThief, RangerPsionicist, RangerBard})) return;

    // Either flag is enough for the table, and cancommandundead then chooses the wording.
    if (c.canturnundead || c.cancommandundead) {
        turningrolls(c, sheet);
    } else {
        nopower(c, sheet);
    }
    sheet.lines({"", ""});
}

}  // namespace stargen::stage5
