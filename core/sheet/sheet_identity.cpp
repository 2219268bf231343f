/*
 * Writes the lines that identify a character on the sheet, in four groups: identity, scores,
 * measurements and closing. Each group goes to whatever Writer it is given, so identityruns can
 * replay the same functions into a TemplateWriter and get the very text that they put on a sheet.
 * The replay calls settleidentity first, because the weight allowance can change what the score
 * lines show. A change of wording or spacing in any group therefore changes the runs as well.
 */
#include "core/sheet/sheet_identity.h"

#include "core/handoff/template_writer.h"
#include "core/rules/krynn_gods.h"
#include "core/rules/levels.h"
#include "core/rules/strength.h"
#include "core/screens/displays.h"
#include "core/screens/program.h"

namespace stargen {
namespace {

constexpr int centrecolumn = 38;

constexpr ScoreLabels sheetlabels = {
    {"Strength:     ", "  Muscle:     ", "  Stamina:     "},
    {"Dexterity:    ", "     Aim:        ", "     Balance:     "},
    {"Constitution: ", "     Health:     ", "     Fitness:     "},
    {"Intelligence: ", "     Reason:     ", "     Knowledge:   "},
    {"Wisdom:       ", "     Intuition:  ", "     Willpower:   "},
    {"Charisma:     ", "     Leadership: ", "     Appearance:  "},
};

void sheetheader(const Character& c, Writer& sheet) {
    const std::string_view milieu = c.ravenloftnatives ? "Ravenloft" : milieunames[c.milieu];
    sheet.line("                               RWS2 CHARACTER SHEET");
    // Half the name's length is taken off the centre column: "Ravenloft" has 9 letters, so 38 - 4
    // leaves 34 blanks. The cast keeps the subtraction signed. The word " Milieu" is not counted
    // in the centring.
    sheet.line(repeated(" ", centrecolumn - static_cast<int>(milieu.size()) / 2), milieu,
               c.ravenloftnatives ? "" : " Milieu");
    sheet.lines({"                             \"Starfall\" Campaign", ""});
    if (c.unlimitedlevels) sheet.line("                          Unlimited Non-Human Advancement");
    if (c.shortsheet) sheet.line("                                     Short Form");
    sheet.line();
    sheet.line("NAME:         ", fullname(c));
    sheet.line("Alignment:    ", alignmentnames[c.alignment], c.charclass == classcode::Undead ? " (for now...)" : "");
    sheet.line();
}

void playerrace(const Character& c, Writer& sheet) {
    sheet.line("Player:       ", c.isnonplayer ? "Non-Player Character" : c.playername.view());
    sheet.line("Referee:      ", c.refereename);
    sheet.line();
    sheet.write("Race:         ", c.racename[c.race]);
    if (c.milieu == milieucode::Planescape) {
        // A planar character shows the home plane, any other "Prime" or "Clueless Prime". Both
        // branches go through concat so that the conditional has one type.
        sheet.write(" (", c.planar ? concat(c.homeplanename) : concat(c.clueless ? "Clueless " : "", "Prime"), ')');
    }
    sheet.line();
    if (c.ravenloftnatives) sheet.line("Origin:       ", c.domainname);
}

void sexclass(const Character& c, Writer& sheet) {
    sheet.line("Sex:          ", sexnames[c.sex]);
    sheet.write("Class:        ", orderword(c), isdualclassed(c) ? "" : gradenames[c.npcgrade], classtext(c));
    if (c.krynncleric) sheet.write(" of ");
    // Each row of krynngods points to its own flag in the character, so the loop needs no list of
    // gods here.
    for (const KrynnGod& god : krynngods) {
        if (c.*god.flag) sheet.write(god.name);
    }
    sheet.line();
}

void kitsectlevel(const Character& c, Writer& sheet) {
    if (c.kit != kitnum::NoKit) sheet.line("Kit:          ", kitnames[c.kit]);
    if (!c.krynncleric && c.focus > focuscode::Generic) sheet.line("Focus:        ", focusnames[c.focus]);
    // Only "@" leaves this line out; an empty name would still print the label.
    if (c.focusname != "@") sheet.line("Sect:         ", c.focusname);
    sheet.line("Level:        ", c.levelclass[c.level]);
    sheet.line();
    sheet.line("Hit points:   ", rightaligned(c.hitpoints[c.level], 2));
}

// Splits text at its line ends and returns the lines without them. Text after the last line end is
// dropped, so a group must end its last line for it to be returned. Each line is copied into a
// string and does not depend on the text passed in.
std::vector<std::string> linesin(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t end = text.find(lineend); end != text.npos; end = text.find(lineend)) {
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + lineend.size());
    }
    return lines;
}

}  // namespace

void identitylines(const Character& c, Writer& sheet) {
    sheetheader(c, sheet);
    playerrace(c, sheet);
    sexclass(c, sheet);
    kitsectlevel(c, sheet);
}

void scorelines(const Character& c, Writer& sheet) { showscores(c, sheet, sheetlabels); }

void measurelines(const Character& c, Writer& sheet) {
    // Without an age this group has two lines instead of three.
    if (c.age > 0) sheet.line("Age:    ", c.age, " years");
    sheet.line("Height: ", c.height / 12, "' ", c.height % 12, '"');
    sheet.line("Weight: ", c.isincorporeal ? "Incorporeal" : concat(c.weight, " lb."));
}

void closinglines(const Character& c, Writer& sheet) {
    sheet.lines({"/Edit this character sheet as seems best to you and your referee.",
                 "  The minor alterations used here should be obvious to any gamer.", ""});
    // These two notes follow campaign options, so they appear whether or not the character has
    // psionics.
    if (c.dragonkingspsionics) sheet.line("  [DK]=\"Dragon Kings\" hardback.");
    if (c.willandwaypsionics) sheet.line("  [WW]=\"The Will and the Way\" paperback.");
    sheet.lines({"", ""});
    // The version and date are part of the last run, so a template written with other values
    // differs from it here.
    sheet.line("              Playtest Version ", versiontext, "; ", datetext);
    sheet.lines({"", "                    HAPPY ADVENTURING!", "", ""});
}

void settleidentity(Character& c) { weightallowance(c); }

std::vector<std::vector<std::string>> identityruns(const Character& loaded) {
    // Settling may clear a percentile, so it works on a copy and the loaded character stays as it
    // was.
    Character c = loaded;
    settleidentity(c);
    std::vector<std::vector<std::string>> runs;
    // The order here is the order of the runs returned. Each group gets a fresh writer, so no run
    // carries over lines from the one before.
    for (const auto writerun : {identitylines, scorelines, measurelines, closinglines}) {
        TemplateWriter run(c);
        writerun(c, run);
        runs.push_back(linesin(run.text()));
    }
    return runs;
}

}  // namespace stargen
