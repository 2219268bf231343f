/*
 * Holds the fixed texts for ministers and paladins, picked by class, alignment and the character's
 * power flags. The three functions share no state and can be called separately; each writes
 * straight to the sheet. Only the paladin's text ends with a blank line.
 */
#include "stage4/magic/clergy.h"

#include "core/rules/levels.h"

namespace stargen::stage4 {
namespace {

using enum classcode;

constexpr ClassSet laity{Paladin, Ranger, RangerMagician, RangerThief, RangerPsionicist, RangerBard};
// No class is in both sets, so all of these also get the minister's lines.
constexpr ClassSet fightingclerics{FighterCleric,      ClericThief,  FighterClericMagician,
                                   FighterClericThief, RangerCleric, FighterClericPsionicist};

// In inches. No warhorse carries anyone taller.
constexpr int tallestrider = 84;

}  // namespace

void sectweaponnote(const Character& c, Writer& sheet) {
    if (fightingclerics.has(c.charclass)) {
        sheet.line("/Fighter-clerics here use clerical weapons only.");
    } else if (oneof(c.charclass, {Paladin, Ranger, RangerMagician, RangerThief})) {
        sheet.line(c.charclass == Paladin ? "/Paladins" : "/Rangers", " belonging to this sect may use any weapon.");
    }
}

void ministerlines(const Character& c, Writer& sheet) {
    // A dual-classed character counts as a minister only if one of the phases is Cleric. The laity
    // write nothing at all.
    if (laity.has(c.charclass) || (c.charclass == DualClass && !hasphase(c, {Cleric}))) return;
    if (goodalignments.has(c.alignment)) {
        sheet.line("/As a good minister, ", c.charactername, " has a sense of humor about");
        sheet.line("  ", hisher[c.sex], " own profession, and ", heshe[c.sex], " will always try");
        sheet.line("  to persuade others by reason and example.");
    } else if (evilalignments.has(c.alignment)) {
        sheet.line("/As an evil minister, ", c.charactername, " takes ", hisher[c.sex], " version");
        sheet.line("  of organized religion extremely seriously, and ", heshe[c.sex]);
        sheet.line("  will try to force ", hisher[c.sex], " attitudes on others.");
    } else {
        sheet.line("/As a neutral minister, ", c.charactername, " is in a for-profit business,");
        sheet.line("  and both ", heshe[c.sex], " and everyone else know it.");
    }
}

void paladinpowers(const Character& c, Writer& sheet) {
    // The class is not checked, so the caller decides who gets this text.
    sheet.line("/Paladins are holy fighters.  ", c.charactername, "...");
    // Each power has its own flag, and the lines appear in this fixed order.
    if (c.classdetectevil) sheet.line("  ...notices evil intent, at will, by observing and concentrating;");
    if (c.layonhands)
        sheet.line("  ...\"lay on hand\" to heals 2 hp/level daily for ", himher[c.sex], "self or another;");
    if (c.curedisease) sheet.line("  ...cures natural diseases once/week for every five levels;");
    if (c.allsavesplus2) sheet.line("  ...gets +2 on all saving throws;");
    if (c.immunetodisease) sheet.line("  ...is immune to natural diseases;");
    if (c.classpoisonresist) sheet.line("  ...has a bonus on saves vs. poison; check with your referee;");
    if (c.protfromevil) {
        sheet.lines({"  ...causes all evil things to attack at -1 within 10 feet;",
                     "       they will realize that the paladin's goodness causes this."});
    }
    if (c.circleofpower) sheet.line("  ...can project a circle of \"dispel magic\" using a special sword;");
    // The only line that ends in a full stop; the powers above end in semicolons, so a new one
    // belongs before it.
    if (c.faithfulmount) {
        sheet.line("  ...can call ", hisher[c.sex], " faithful",
                   c.height > tallestrider ? " mount (check with DM for type.)" : " warhorse.");
    }
    sheet.line();
}

}  // namespace stargen::stage4
