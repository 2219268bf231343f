/*
 * Explains on the sheet why a character's armor or shield is limited, by class, by sect or by
 * both. The entry point settles armor first and shield second, and in each case picks one branch
 * by testing limits from the strictest down. The helpers then look at the class and sect flags
 * separately, so one limit can yield two notes. The sect notes share a routine that finishes their
 * sentence.
 */
#include "stage4/abilities/armor_notes.h"

namespace stargen::stage4 {
namespace {

// The limit is the first half of a sentence and the second line completes it, so the text passed
// in must read on into "while functioning as".
void sectlimit(const Character& c, Writer& sheet, std::string_view limit) {
    sheet.line(limit);
    sheet.line("  while functioning as a cleric of ", hisher[c.sex], " sect.");
}

void noarmornotes(const Character& c, Writer& sheet) {
    if (c.classnoarmor && c.isbard) {
        sheet.line("Bards cannot cast spells while wearing armor.");
    } else if (c.classnoarmor) {
        sheet.line("/This character will probably not wear armor because of ");
        sheet.line("  ", hisher[c.sex], " class.  Check with your referee.");
    }
    if (c.sectnoarmor) sectlimit(c, sheet, "/This character may wear no armor ");
}

void leathernotes(const Character& c, Writer& sheet) {
    if (c.classleatheronly && c.isrogue) {
        sheet.line("/Thieves do best wearing leather armor.");
    } else if (c.classleatheronly) {
        sheet.line("/This character is limited to leather");
        sheet.line("  armor because of ", hisher[c.sex], " class.");
    }
    if (c.sectleatheronly) sectlimit(c, sheet, "/This character is limited to leather armor ");
}

void studdednotes(const Character& c, Writer& sheet) {
    if (c.classstuddedonly && c.isranger) {
        sheet.line("Rangers do best in studded leather.");
    } else if (c.classstuddedonly) {
        sheet.line("/This character is limited to studded");
        sheet.line("  leather armor because of ", hisher[c.sex], " class.");
    }
    if (c.sectstuddedonly) sectlimit(c, sheet, "/This character is limited to studded leather armor ");
}

void noshieldnotes(const Character& c, Writer& sheet) {
    // Bard is tested before rogue, so a character with both flags gets the spellcasting reason and
    // not the one about thieves.
    if (c.classnoshield && c.isbard) {
        sheet.line("Bards cannot cast spells while carrying a shield.");
    } else if (c.classnoshield && c.isrogue) {
        sheet.line("Thieves do best when unencumbered by a shield.");
    } else if (c.classnoshield) {
        sheet.line("/This character will probably not carry a shield because of ");
        sheet.line("  ", hisher[c.sex], " class.");
    }
    if (c.sectnoshield) sectlimit(c, sheet, "/This character may carry no shield ");
}

void woodenshieldnotes(const Character& c, Writer& sheet) {
    if (c.nonmetalarmor)
        sheet.line("/This character may carry only a wooden shield because of ", hisher[c.sex], " class.");
    if (c.sectnonmetal) sectlimit(c, sheet, "/This character may use only a wooden shield ");
}

}  // namespace

void armornotes(const Character& c, Writer& sheet) {
    // Only the strictest limit is explained. A class limited to leather in a sect that forbids
    // armor lands here, and gets the sect's sentence alone because classnoarmor is not set.
    if (c.classnoarmor || c.sectnoarmor) {
        noarmornotes(c, sheet);
    } else if (c.chainonly || c.sectchainonly) {
        // A chainmail limit that comes from chainonly alone writes nothing, yet still keeps the
        // leather and studded branches from running.
        if (c.sectchainonly) sectlimit(c, sheet, "/This character is limited to chainmail armor ");
    } else if (c.classleatheronly || c.sectleatheronly) {
        leathernotes(c, sheet);
    } else {
        // Also reached with no armor limit at all; the helper tests its flags again and then
        // writes nothing.
        studdednotes(c, sheet);
    }

    if (c.classnoshield || c.sectnoshield) {
        noshieldnotes(c, sheet);
    } else {
        woodenshieldnotes(c, sheet);
    }
}

}  // namespace stargen::stage4
