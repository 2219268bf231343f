/*
 * Prints a fixed table of how many minor, major and great spirits serve a shaman at levels 1 to
 * 20. The whole table goes out whatever the character's level, so the reader looks up the row.
 */
#include "stage4/magic/spirits.h"

namespace stargen::stage4 {

void spirittable(const Character& c, Writer& sheet) {
    // Any one of the three spirit power fields is enough for a character of another class.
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
