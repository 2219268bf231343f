/*
 * Writes the sheet's notes on a character's priesthood. priestnotes runs the helpers in the order
 * in which their text appears: the sect text, the experience award and the check for low intuition
 * do not depend on ispriest, while borrowed schools, spell limits, research and the level limit
 * do. The helpers share nothing but the character they read and the sheet they write to.
 */
#include "stage4/magic/priest_notes.h"

#include "core/rules/specials.h"
#include "stage4/abilities/level_limit.h"
#include "stage4/magic/sect_concerns.h"
#include "stage4/magic/wizard_notes.h"

namespace stargen::stage4 {
namespace {

void concernaward(const Character& c, Writer& sheet) {
    sheet.line('/', c.charactername, " earns an individual experience award of");
    sheet.line("  100 XP/level for each action that promotes ", hisher[c.sex]);
    sheet.lines({"  special concerns.  This includes any appropriate",
                 "  spellcasting, use of a power, or role-playing a concern."});
}

void borrowedschools(const Character& c, Writer& sheet) {
    // The tests below are independent, so a character who meets two of them gets the access list
    // twice, each time under its own heading.
    const auto list = [&](std::string_view heading) {
        sheet.write(heading);
        schoolaccesslist(c, sheet);
    };
    if (c.wizardlypriest) list("Wizardly priest: Access to");
    if (c.isminorwizard) list("Minor wizard: Access to");
    if (hasspecial(c, specialcode::WizardlyPsionicist)) list("Wizardly psionicist: Access to");
}

// Spells of the sixth level come at level 11 and need Wisdom 17, those of the seventh at level 14 and need 18.
void wisdomspelllimits(const Character& c, Writer& sheet) {
    // With priestmax 14, Wisdom 16 sets both flags and the wider text for levels 6-7 is chosen;
    // Wisdom 17 leaves only the seventh level lacking.
    const bool lackssixth = c.wisdom < 17 && c.priestmax >= 11;
    const bool lacksseventh = c.wisdom < 18 && c.priestmax >= 14;
    if (!lackssixth && !lacksseventh) return;
    sheet.line("/Currently, ", c.charactername, " lacks the necessary wisdom to cast");
    sheet.line(lackssixth ? "  clerical spells of levels 6-7." : "  clerical spells of level 7.");
}

// The second score is named only if it too is above ordinaryscore. A druid, crusader or monk
// without such a score gets no text at all, not the plain wisdom line.
std::string_view limitbonus(const Character& c) {
    if (c.wisdom <= ordinaryscore) return "";
    if (c.isdruid && c.charisma > ordinaryscore) return "  This includes high-wisdom/charisma bonus.";
    if (c.iscrusader && c.strength > ordinaryscore) return "  This includes high-wisdom/strength bonus.";
    if (c.ismonk && c.intelligence > ordinaryscore) return "  This includes high-wisdom/intelligence bonus.";
    return c.isdruid || c.iscrusader || c.ismonk ? "" : "  This includes high-wisdom bonus.";
}

}  // namespace

void priestnotes(const Character& c, Writer& sheet) {
    sectconcerns(c, sheet);
    concernaward(c, sheet);
    if (c.intuition < 12) sheet.line("/Low intuition requires a spell failure check each time.");
    if (!c.ispriest) return sheet.line();

    borrowedschools(c, sheet);
    wisdomspelllimits(c, sheet);
    researchlog(sheet, "/Clerical");
    levellimit(c, sheet, "clerical level ", c.priestmax, {limitbonus(c)});
}

}  // namespace stargen::stage4
