/*
 * Lists the ordinary and the high-level non-weapon proficiencies, each with its total and a second
 * line on how far it may still rise. Both lists walk their codes in enumeration order and share
 * the line on increases. Ordinary proficiencies take one of two routes: the countable kinds get a
 * line for each specific entry, and the others get one line if the character has them.
 */
#include "stage4/abilities/proficiency_list.h"

#include "core/rules/proficiencies.h"

namespace stargen::stage4 {
namespace {

// Takes the bare rating and the modifier separately, because only the rating is held against the
// cap. The optional text goes straight after the number.
void profincreaseline(Writer& sheet, int rating, int modifier, std::string_view beyond = "") {
    sheet.write(repeated(" ", 10));
    if (rating == ratingcap) return sheet.line("  (cannot increase further)");
    // The limit is given as a total, modifier included: with a modifier of -1 the figure is one
    // below ratingcap, and with +2 it is two above.
    sheet.line("  (may increase to ", modifier + ratingcap, beyond, ")");
}

// Name and rating belong to the single entry at each place, while the modifier is shared by the
// whole kind. A kind with no entries writes nothing.
void specificlines(const Character& c, Writer& sheet, const Countable& kind) {
    for (const int place : specificsof(c, kind)) {
        sheet.line("  (", padded(specifictotal(c, kind, place)), ")  ", c.profspecific[place], kind.sheetlabel);
        profincreaseline(sheet, c.profrating[place], c.profmod[kind.prof]);
    }
}

void throwingnotes(const Character& c, Writer& sheet) {
    if (c.throwfarther == 0) return sheet.line("    No additional points spent to throw farther.");
    sheet.line("     ", c.throwfarther, " additional points assigned in selecting throwing as a proficiency.");
    sheet.line("        Throw 5 feet farther for each point, +1 to hit or damage for every 4 points.");
}

void trackingnotes(const Character& c, Writer& sheet) {
    if (c.traitflag[traitcode::AnimalEmpathy]) sheet.line("           +2 for \"Animal Empathy\" tracking wild animals");
    if (c.hasprof[profcode::AnimalLore]) sheet.line("           +2 for \"Animal Lore\" tracking any animal");
}

// The total line and the increase line come first because the notes on throwing and tracking are
// indented beneath them.
void proficiencylines(const Character& c, Writer& sheet, profcode prof) {
    // Puts a "+" after the limit for a tracker with trackingability, so the figure reads as a
    // floor and not as the end. At the cap the mark is not shown.
    const bool growswithlevel = prof == profcode::Tracking && c.trackingability;
    sheet.line("  (", ratingprefix(prof), padded(proftotal(c, prof)), ")  ", profname(c, prof));
    profincreaseline(sheet, c.profbase[prof], c.profmod[prof], growswithlevel ? "+" : "");
    if (prof == profcode::Throwing) throwingnotes(c, sheet);
    if (prof == profcode::Tracking) trackingnotes(c, sheet);
}

}  // namespace

void nonweaponprofs(const Character& c, Writer& sheet) {
    sheet.line("/", c.charactername, " has the following non-weapon proficiencies:");
    if (c.mentalacbought > 0) {
        // The count appears only from two upward: one purchase prints the bare name, three print "
        // x3".
        sheet.line("        Mental Armor Class Bonus", c.mentalacbought > 1 ? concat(" x", c.mentalacbought) : "");
    }
    for (const profcode prof : every<profcode>) {
        // This test has to come first, since countable kinds are listed from their specific
        // entries and hasprof is not consulted for them.
        if (const Countable* kind = countable(prof)) {
            specificlines(c, sheet, *kind);
        } else if (c.hasprof[prof]) {
            proficiencylines(c, sheet, prof);
        }
    }
    sheet.line();
    if (c.unlistedpoints > 0) {
        sheet.line(c.charactername, " spent ", c.unlistedpoints, " points for unlisted proficiencies.");
        sheet.line("  Check with your referee.");
    }
    sheet.line();
}

void hiskillssheet(const Character& c, Writer& sheet) {
    sheet.line(c.charactername, " has the following high-level non-weapon proficiencies:");
    for (const hiprofcode skill : every<hiprofcode>) {
        if (!c.hashiprof[skill]) continue;
        // An unrated skill has no total and nothing to increase, so it gets "--" in the number's
        // place and no second line.
        if (israted(skill)) {
            sheet.line("  (", padded(hiproftotal(c, skill)), ")  ", hiprofname(skill));
            profincreaseline(sheet, c.hiprofrating[skill], c.hiprofmod[skill]);
        } else {
            sheet.line("  (--)  ", hiprofname(skill));
        }
    }
    sheet.line();
}

}  // namespace stargen::stage4
