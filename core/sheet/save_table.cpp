/*
 * Writes the dual-class note and builds the row labels for the saving throw table.
 */
#include "core/sheet/save_table.h"

namespace stargen {

void dualclasssavenote(const Character& c, Writer& sheet) {
    sheet.line("/In this campaign, dual-classed characters  ");
    sheet.line(c.dualclassnewtables ? "  save as members of their current class."
                                    : "  get the saving throw benefits of past experience.");
}

std::string saverowlabel(const Character& c, int row) {
    // Shorter labels get more blanks: if the last row is "10", row "9" gets two and "10" one.
    const int indent = c.levelclass[c.toplevel].size() - c.levelclass[row].size() + 1;
    return concat("Level ", repeated(" ", indent), c.levelclass[row]);
}

}  // namespace stargen
