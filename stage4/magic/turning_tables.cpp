/*
 * Prints the dice table for turning or recruiting the undead, picked by class. undeadtables is the
 * way in: it drops characters with neither ability, writes a heading, then chooses the paladin
 * table, the general one, or a labelled table for each matching class of a dual-class character.
 * The rows are fixed text, so the character's level is not consulted.
 */
#include "stage4/magic/turning_tables.h"

#include "core/rules/levels.h"

namespace stargen::stage4 {
namespace {

void turningtable(Writer& sheet) {
    sheet.lines({
        "Level      1   2   3   4   5   6   7   8   9  10-11 12-13 14-up",
        "",
        "Skeleton  10   7   4   T   T   D   D   D*  D*   D*    D*    D*",
        "Zombie    13  10   7   4   T   T   D   D   D*   D*    D*    D*",
        "Ghoul     16  13  10   7   4   T   T   D   D    D*    D*    D*",
        "Shadow    19  16  13  10   7   4   T   T   D    D     D*    D*",
        "Wight     20  19  16  13  10   7   4   T   T    D     D     D*",
        "Ghast         20  19  16  13  10   7   4   T    T     D     D",
        "Wraith            20  19  16  13  10   7   4    T     T     D",
        "Mummy                 20  19  16  13  10   7    4     T     T",
        "Spectre                   20  19  16  13  10    7     4     T",
        "Vampire                       20  19  16  13   10     7     4",
        "Ghost                             20  19  16   13    10     7",
        "Lich                                  20  19   16    13    10",
    });
}

// The numbers are those of turningtable moved two levels later: a skeleton needs 10 at paladin
// level 3 and at level 1 there. The grouped columns shift too, 10-11 becoming 12-13, so a change
// to one table has to be carried to the other.
void paladinturningtable(Writer& sheet) {
    sheet.lines({
        "Level    1? 2?  3  4  5  6  7  8  9 10 11 12-13 14-15 16-up",
        "",
        "Skeleton 16 13 10  7  4  T  T  D  D  D* D*  D*    D*    D*",
        "Zombie   19 16 13 10  7  4  T  T  D  D  D*  D*    D*    D*",
        "Ghoul    20 19 16 13 10  7  4  T  T  D  D   D*    D*    D*",
        "Shadow      20 19 16 13 10  7  4  T  T  D   D     D*    D*",
        "Wight          20 19 16 13 10  7  4  T  T   D     D     D*",
        "Ghast             20 19 16 13 10  7  4  T   T     D     D",
        "Wraith               20 19 16 13 10  7  4   T     T     D",
        "Mummy                   20 19 16 13 10  7   4     T     T",
        "Spectre                    20 19 16 13 10   7     4     T",
        "Vampire                       20 19 16 13  10     7     4",
        "Ghost                            20 19 16  13    10     7",
        "Lich                                20 19  16    13    10",
    });
}

void ravenloftturningnote(const Character& c, Writer& sheet) {
    if (!c.ravenloftwarnings) return;
    sheet.lines({"Again, in Ravenloft the undead are turned", "  as if the cleric were one level lower.", ""});
}

// The two tests are independent, so one who has been both paladin and cleric gets both tables,
// each under its label.
void dualclassturning(const Character& c, Writer& sheet) {
    if (hasphase(c, {classcode::Paladin})) {
        sheet.line("[Paladin]");
        paladinturningtable(sheet);
    }
    if (hasphase(c, {classcode::Cleric})) {
        sheet.line("[Cleric]");
        turningtable(sheet);
        ravenloftturningnote(c, sheet);
    }
}

}  // namespace

void undeadtables(const Character& c, Writer& sheet) {
    if (!c.canturnundead && !c.cancommandundead) return;
    // Recruiting wins the heading if both flags are set; the rolls that follow do not depend on
    // it.
    sheet.line('/', c.charactername, '\'',
               c.cancommandundead ? "s rolls to recruit the undead:" : "s rolls to turn the undead:");
    // This test precedes the dual-class one, so a charclass of Paladin gets this table alone and
    // without a label.
    if (c.charclass == classcode::Paladin) {
        paladinturningtable(sheet);
        ravenloftturningnote(c, sheet);
    } else if (isdualclassed(c)) {
        dualclassturning(c, sheet);
    } else {
        turningtable(sheet);
    }
}

}  // namespace stargen::stage4
