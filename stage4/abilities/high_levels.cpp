/*
 * Lists what a character could gain at very high levels. A gate first decides whether the section
 * appears at all: either levels are unlimited, or at least one class group the character belongs
 * to can reach level 20. After a heading, the table of gains is filtered by the character's class
 * flags and closed with a blank line. A character who fails the gate gets nothing, not even the
 * heading.
 */
#include "stage4/abilities/high_levels.h"

#include <algorithm>

#include "core/rules/levels.h"
#include "stage4/notes.h"

namespace stargen::stage4 {
namespace {

// The lowest level named in the table below; a row for an earlier level would need this lowered to
// be seen by characters who stop there.
constexpr int firsthighlevel = 20;

// Rows are sorted by level and not by class, so a character with several classes reads one rising
// list. The deeply indented rows continue the one above and must keep its condition. The rogue row
// picks its number in place: 20 points with isbard set, otherwise 50.
constexpr Note highlevelgains[] = {
    {WHEN(c.iswizard), "  Level 20: One true mage dweomer daily."},
    {WHEN(c.ispriest), "  Level 20: One true cleric dweomer daily."},
    {WHEN(c.isbard), "  Level 21: No errors reading level 1-6 mage scrolls."},
    {WHEN(c.isbard), "  Level 21: No errors reading level 1 priest scrolls."},
    {WHEN(c.iswarrior), "  Level 21: Any weapon, or bare hands, strikes"},
    {WHEN(c.iswarrior), "              opponents ordinarily struck only by +1 magic weapons"},
    {WHEN(c.iswarrior), "  Level 21: Intimidation (<=4 HD+1 flee,"},
    {WHEN(c.iswarrior), "              others must save or suffer penalties)"},
    {WHEN(c.isranger), "  Level 21: 2d6 new ranger followers"},
    {WHEN(c.iswizard), "  Level 21: Sage abilities.  Work it out with referee."},
    {WHEN(c.isrogue), "  Level 21: ", THEN(c.isbard ? 20 : 50, " more points worth of rogue class abilities.")},
    {WHEN(c.isrogue), "              Work this out with your referee."},
    {WHEN((c.isranger || c.ispaladin) && !c.ispriest), "  Level 21: Read cleric scrolls and use cleric magic items"},
    {WHEN(c.ispriest), "  Level 22: Two true cleric dweomers daily."},
    {WHEN(c.iswizard), "  Level 23: Two true mage dweomers daily."},
    {WHEN(c.iswarrior), "  Level 24: Any weapon, or bare hands, strikes"},
    {WHEN(c.iswarrior), "              opponents ordinarily struck only by +2 magic weapons"},
    {WHEN((c.isranger || c.ispaladin) && !c.ispriest), "  Level 24: Prepare clerical scrolls"},
    {WHEN(c.isbard), "  Level 24: No errors reading level 1-2 priest scrolls."},
    {WHEN(c.isranger && !c.iswizard), "  Level 24: Use wizardly scrying devices"},
    {WHEN(c.iswizard), "  Level 24: More sage abilities.  Work it out with referee."},
    {WHEN(c.isthief), "  Level 24: No errors reading level 1 mage scrolls."},
    {WHEN(c.ispriest), "  Level 25: Three true cleric dweomers daily."},
    {WHEN(c.iswizard), "  Level 26: Three true mage dweomers daily."},
    {WHEN(c.iswarrior), "  Level 27: Any weapon, or bare hands, strikes"},
    {WHEN(c.iswarrior), "              opponents ordinarily struck only by +3 magic weapons"},
    {WHEN(c.ispriest), "  Level 27: Four true cleric dweomers daily."},
    {WHEN(c.ispaladin), "  Level 27: Complete disease immunity"},
    {WHEN(c.isthief), "  Level 27: No errors reading level 1-2 mage scrolls."},
    {WHEN(c.iswizard), "  Level 27: Even more sage abilities.  Work it out with referee."},
    {WHEN(c.isbard), "  Level 27: No errors reading level 1-3 priest scrolls."},
    {WHEN(c.isthief), "  Level 29: No errors reading level 1-3 mage scrolls."},
    {WHEN(c.iswizard), "  Level 29: Four true mage dweomers daily."},
    {WHEN(c.iswarrior), "  Level 30: Any weapon, or bare hands, strikes"},
    {WHEN(c.iswarrior), "              opponents ordinarily struck only by +4 magic weapons"},
    {WHEN(c.isbard), "  Level 30: No errors reading level 1-4 priest scrolls."},
};

}  // namespace

void highlevelabilities(const Character& c, Writer& sheet) {
    const auto reaches = [&](const GroupFields& group) {
        // Both parts are needed: the maximum counts only for a group the character is in. A
        // maximum of 19 fails and 20 passes.
        return c.*group.member && c.*group.maximum >= firsthighlevel;
    };
    // One group that reaches 20 is enough, and the rows are then picked by class flag alone,
    // whatever that group's maximum.
    if (!c.unlimitedlevels && std::ranges::none_of(groupfields, reaches)) return;
    // offerhiprofs changes only the wording of the heading; the rows are the same either way.
    sheet.line(c.charactername, c.offerhiprofs ? " may..." : " might be allowed the following at high levels:");
    writenotes(c, sheet, highlevelgains);
    sheet.line();
}

}  // namespace stargen::stage4
