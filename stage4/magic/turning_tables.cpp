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
    sheet.line('/', c.charactername, '\'',
               c.cancommandundead ? "s rolls to recruit the undead:" : "s rolls to turn the undead:");
    if (c.charclass == classcode::Paladin) {
        paladinturningtable(sheet);
        ravenloftturningnote(c, sheet);
    } else if (isdualclassed(c)) {
        dualclassturning(c, sheet);
    } else {
        turningtable(sheet);
    }
}

void spirittable(const Character& c, Writer& sheet) {
    if (c.charclass != classcode::Shaman && !c.spiritpowers1 && !c.spiritpowers2 && !c.spiritpowers3) return;
    sheet.lines({"", "", "Shaman-Type Spirits (\"Spells & Magic\")"});
    // clang-format off
    sheet.lines({
        "Level  Minor  Major  Great",
        "  1      1",
        "  2      1",
        "  3      2",
        "  4      2",
        "  5      2      1",
        "  6      3      1",
        "  7      3      2",
        "  8      4      2",
        "  9      4      2     1",
        " 10      4      3     1",
        " 11      4      3     2",
        " 12      5      3     2",
        " 13      5      4     2",
        " 14      5      4     3",
        " 15      6      4     3",
        " 16      6      5     3",
        " 17      6      5     4",
        " 18      7      5     4",
        " 19      7      6     4",
        " 20      7      6     5",
    });
    // clang-format on
}

}  // namespace stargen::stage4
