/*
 * Writes the disadvantages section and leaves blank room under whatever still has to be settled
 * with the referee. Personal disadvantages come first, with the chosen ones named from a table.
 * Then a small table of open items is walked, and each one whose group flag is set on the
 * character gets a paragraph. Both parts follow one pattern: zero points gives a short statement
 * that there is nothing, any other number gives the points and writing space.
 */
#include "stage4/abilities/disadvantages.h"

#include "core/rules/handicaps.h"
#include "stage4/notes.h"

namespace stargen::stage4 {
namespace {

constexpr int roomtowrite = 3;

void personaldisadvantages(const Character& c, Writer& sheet) {
    if (c.disadvpoints == 0) {
        sheet.line(c.charactername, " has no personal disadvantages ");
        sheet.line("  (allergies, bad habits, etc.)");
        return;
    }
    sheet.line(c.charactername, " has disadvantages worth ", c.disadvpoints, " character points.");
    sheet.line("  Selected: ");
    for (const disadvantagecode code : every<disadvantagecode>) {
        if (c.handicap[code]) sheet.line("    ", handicaptable[code].name, " [", handicaptable[code].cost, " points]");
    }
    // Points taken without a named disadvantage get their own row, as the loop above prints only
    // the named ones.
    if (c.extradisadv > 0) sheet.line("    Additional disadvantages worth ", c.extradisadv, " character points.");
    sheet.lines({"", "  Work these out with your referee and note the details here:"});
    emptylines(sheet, roomtowrite);
}

// Something for which points were taken or spent without naming it.
struct OpenItem {
    // Both this and points are pointers to members, so one constant row serves whichever character
    // is passed in and is read with c.*item.
    Flag group;
    Integer Character::*points;
    std::string_view none, examples;
    std::string_view worth;
    std::array<std::string_view, 2> suggestions;
};

constexpr std::string_view taboos = "  (taboos, delayed acquisition of abilities, difficult circumstances, etc.)";

// Rows are written in this order and each is tested alone: a character who is both wizard and
// priest gets all four paragraphs. A row without suggestions leaves two empty strings.
constexpr OpenItem openitems[] = {
    {.group = &Character::iswizard,
     .points = &Character::wizarddisadv,
     .none = " has no other wizardly disadvantages ",
     .examples = taboos,
     .worth = " has other wizardly disadvantages worth "},
    {.group = &Character::iswizard,
     .points = &Character::wizardadv,
     .none = " has no other wizardly advantages ",
     .examples = "  (\"Dispel\", \"Immunity\", \"Thief Abilities\", \"Persistent Effect\", etc.)",
     .worth = " has other special wizardly abilities worth ",
     .suggestions = {"  These may include \"Dispel\" something, \"Immunity\" to a particular",
                     "  sequence of spells, \"Persistent Spell Effect\", or \"Thief Abilities\"."}},
    {.group = &Character::ispriest,
     .points = &Character::priestdisadv,
     .none = " has no other priestly disadvantages ",
     .examples = taboos,
     .worth = " has other priestly disadvantages worth "},
    {.group = &Character::ispriest,
     .points = &Character::priestadv,
     .none = " spent no points for any other priestly advantages ",
     .examples = "  (\"Spell-Like Granted Powers\", etc.)",
     .worth = " has other priestly advantages worth ",
     .suggestions = {"  These might be \"Spell-Like Granted Powers\"."}},
};

void openitem(const Character& c, Writer& sheet, const OpenItem& item) {
    if (c.*item.points == 0) {
        sheet.line(c.charactername, item.none);
        sheet.line(item.examples);
        return;
    }
    sheet.line(c.charactername, item.worth, c.*item.points, " character points.");
    for (const std::string_view suggestion : item.suggestions) {
        // Unused places in the array are empty, and printing them would put stray blank lines
        // before the request to work things out.
        if (!suggestion.empty()) sheet.line(suggestion);
    }
    sheet.line("  Work these out with your referee and note them here:");
    emptylines(sheet, roomtowrite);
}

}  // namespace

void disadvantages(const Character& c, Writer& sheet) {
    personaldisadvantages(c, sheet);
    for (const OpenItem& item : openitems) {
        if (c.*item.group) openitem(c, sheet, item);
    }
}

}  // namespace stargen::stage4
