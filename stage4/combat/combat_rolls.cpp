#include "stage4/combat/combat_rolls.h"

#include "core/rules/armor_class.h"
#include "core/rules/levels.h"
#include "core/rules/sub_abilities.h"
#include "stage4/combat/armor_class.h"
#include "stage4/combat/attacks.h"
#include "stage4/combat/dual_class.h"
#include "stage4/combat/to_hit.h"
#include "stage4/notes.h"

namespace stargen::stage4 {
namespace {

Character atrow(Character c, int row) {
    c.level = row;
    computelevels(c, row);
    return c;
}

// Whether a dual-class character changes class after this row, or wins the former classes back.
bool endsstage(const Character& c, int row) {
    const std::vector<ClassPhase> phases = classphases(c);
    for (std::size_t k = 0; k + 1 < phases.size(); ++k) {
        if (row == phases[k].start + phases[k].levels || row == phases[k].start + 2 * phases[k].levels) return true;
    }
    return false;
}

// The last row that shares the rolls of the character's current one.
int endofrange(const Character& first, int lastrow) {
    int row = first.level;
    for (; row < lastrow; ++row) {
        if (endsstage(first, row) || (hasspecialistrates(first) && endsrateband(row))) break;
        const Character next = atrow(first, row + 1);
        const bool betterbackstab = next.backstab && next.roguelevel > first.roguelevel && next.roguelevel % 4 == 1;
        if (betterbackstab || first.levelthac0[row + 1] != first.levelthac0[first.level]) break;
    }
    return row;
}

// Each class of a dual-class career brings its own limits on armour, and takes them away again.
void armorandpenalties(Character c, Writer& sheet) {
    c.classnoarmor = c.classnoshield = c.classleatheronly = c.classstuddedonly = false;
    naturalac(c);
    sheet.line("Armor class: ", c.armorclass + dexdefense[c.balance], frombehind(c), usualarmor(c));
    dualclasspenalties(c, sheet);
}

// The rolls are those of the range's first row; the name is written from the character of the sheet.
void rangerolls(const Character& c, std::string_view name, Writer& sheet, int lastrow) {
    sheet.write('/', name, "'s combat rolls at level");
    if (lastrow == c.level) {
        sheet.line(' ', c.levelclass[c.level], ':');
    } else {
        sheet.line("s ", c.levelclass[c.level], " through ", c.levelclass[lastrow], ':');
    }
    if (hasspecialistrates(c)) attacksperround(c, sheet);
    tohittable(c, sheet);
    if (isdualclassed(c)) armorandpenalties(c, sheet);
    sheet.line();
}

}  // namespace

void combatrolls(const Character& c, Writer& sheet) {
    if (c.shortsheet || c.charclass == classcode::NonAdventurer) return;
    if (isdualclassed(c)) {
        sheet.line("/In this campaign, dual-classed characters");
        sheet.line(c.dualclassnewtables ? "  must use combat tables for each new class."
                                        : "  remember combat skills while changing classes.");
    }
    const int rows = c.charclass == classcode::Undead ? maxlevel : int{c.toplevel};
    for (int row = 1; row <= rows;) {
        const Character first = atrow(c, row);
        const int last = endofrange(first, rows);
        rangerolls(first, c.charactername, sheet, last);
        row = last + 1;
    }
    emptylines(sheet, 3);
}

}  // namespace stargen::stage4
