/*
 * Writes the title block and the lines that say who the character is, from the campaign heading
 * down to the hit points. The four helpers run in the order of the printed lines, and each leaves
 * out the lines that don't apply. All of them only read the character.
 */
#include "stage4/front/identity.h"

#include "core/handoff/sheet_template.h"
#include "core/rules/levels.h"
#include "core/screens/displays.h"
#include "core/screens/program.h"
#include "stage4/magic/krynn_gods.h"

namespace stargen::stage4 {
namespace {

constexpr int centrecolumn = 38;

void sheetheader(const Character& c, Writer& sheet) {
    const std::string_view milieu = c.ravenloftnatives ? "Ravenloft" : milieunames[c.milieu];
    sheet.line("                               RWS2 CHARACTER SHEET");
    // Taking half the length off the column centres the name: "Ravenloft" has 9 letters and starts
    // after 38 - 4 = 34 blanks.
    sheet.line(repeated(" ", centrecolumn - static_cast<int>(milieu.size()) / 2), milieu,
               c.ravenloftnatives ? "" : " Milieu");
    sheet.lines({"                             \"Starfall\" Campaign", ""});
    if (c.unlimitedlevels) sheet.line("                          Unlimited Non-Human Advancement");
    if (c.shortsheet) sheet.line("                                     Short Form");
    sheet.line();
    sheet.line(namelabel, fullname(c));
    sheet.line("Alignment:    ", alignmentnames[c.alignment], c.charclass == classcode::Undead ? " (for now...)" : "");
    sheet.line();
}

void playerrace(const Character& c, Writer& sheet) {
    sheet.line("Player:       ", c.isnonplayer ? "Non-Player Character" : c.playername.view());
    sheet.line("Referee:      ", c.refereename);
    sheet.line();
    sheet.write("Race:         ", c.racename[c.race]);
    if (c.milieu == milieucode::Planescape) {
        // A planar character shows the home plane; all others are from the Prime, with "Clueless"
        // in front where that flag is set.
        sheet.write(" (", c.planar ? concat(c.homeplanename) : concat(c.clueless ? "Clueless " : "", "Prime"), ')');
    }
    sheet.line();
    if (c.ravenloftnatives) sheet.line("Origin:       ", c.domainname);
}

void sexclass(const Character& c, Writer& sheet) {
    sheet.line("Sex:          ", sexnames[c.sex]);
    sheet.write("Class:        ", orderword(c), isdualclassed(c) ? "" : gradenames[c.npcgrade], classtext(c));
    if (c.krynncleric) sheet.write(" of ");
    // Names of flagged gods are written one after another without a separator, behind the " of "
    // that only a Krynn cleric gets.
    for (const KrynnGod& god : krynngods) {
        if (c.*god.flag) sheet.write(god.name);
    }
    sheet.line();
}

void kitsectlevel(const Character& c, Writer& sheet) {
    if (c.kit != kitnum::NoKit) sheet.line("Kit:          ", kitnames[c.kit]);
    if (!c.krynncleric && c.focus > focuscode::Generic) sheet.line("Focus:        ", focusnames[c.focus]);
    // "@" marks a character without a named sect, as it does for the insignia in the equipment
    // list.
    if (c.focusname != "@") sheet.line("Sect:         ", c.focusname);
    // c.level is a row of the level table, so the level to print comes from levelclass. The hit
    // points below must use the same row.
    sheet.line("Level:        ", c.levelclass[c.level]);
    sheet.line();
    sheet.line("Hit points:   ", rightaligned(c.hitpoints[c.level], 2));
}

}  // namespace

void identitylines(const Character& c, Writer& sheet) {
    sheetheader(c, sheet);
    playerrace(c, sheet);
    sexclass(c, sheet);
    kitsectlevel(c, sheet);
}

}  // namespace stargen::stage4
