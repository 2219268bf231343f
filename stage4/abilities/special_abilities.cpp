/*
 * Puts together the second section of the sheet by calling the writers of its parts in the order
 * in which they are to appear. Race, looks and the progression table come first, followed by a
 * long run on personality that takes in psionics, class notes, skills, proficiencies and traits.
 * Flags on the character decide which parts are left out, above all on a short sheet. The same
 * character, sheet and dice go through the whole run, so moving a step changes the layout and,
 * where dice are used, can change later rolls.
 */
#include "stage4/abilities/special_abilities.h"

#include "core/rules/levels.h"
#include "core/screens/program.h"
#include "stage4/abilities/alignment.h"
#include "stage4/abilities/armor_notes.h"
#include "stage4/abilities/bought.h"
#include "stage4/abilities/class_notes.h"
#include "stage4/abilities/disadvantages.h"
#include "stage4/abilities/high_levels.h"
#include "stage4/abilities/kits.h"
#include "stage4/abilities/proficiency_list.h"
#include "stage4/abilities/racial.h"
#include "stage4/abilities/thief_skills.h"
#include "stage4/abilities/undead.h"
#include "stage4/front/progression.h"
#include "stage4/magic/psionics.h"
#include "stage4/notes.h"

namespace stargen::stage4 {
namespace {

// The name is written only with the first text, so a character without one gets the remaining
// lines alone. The blank line at the end is written in either case.
void appearance(const Character& c, Writer& sheet) {
    if (!c.appearance1.empty()) sheet.line('/', c.charactername, ' ', c.appearance1);
    for (const auto& more : {c.appearance2, c.appearance3, c.appearance4}) {
        if (!more.empty()) sheet.line(more);
    }
    if (c.charclass == classcode::Undead) undeadlooks(c, sheet);
    sheet.line();
}

void wildtalentodds(const Character& c, Writer& sheet) {
    sheet.line("  Odds were ", c.wildodds, "%, and ", c.charactername, " rolled ", c.wildroll, '.');
}

// A trait that found no talent was bought and not rolled, so it gets its own remark; the odds are
// printed only where a roll took place.
void nowildtalent(const Character& c, Writer& sheet) {
    sheet.line(c.charactername, " has no psionic potential or wild talent.");
    if (c.wildtalenttrait) {
        sheet.line("  This was a Starfall and was not taken.");
    } else {
        wildtalentodds(c, sheet);
    }
    mentalac(c, sheet);
    sheet.line();
}

// Keeps the talent's name, its origin and the mental armor class together as one block, with the
// attack table and the point progression after it. The dice are needed only for the progression.
void wildtalent(const Character& c, Writer& sheet, Dice& dice) {
    sheet.line(c.charactername, " has the potential psionic wild talent");
    sheet.line("  ", c.wildtalentname, '.');
    // An undead power was neither rolled for nor bought as a trait.
    if (!c.udpsiwildtalent) {
        // Odds make sense only for a talent that was rolled. They are left out if all characters
        // are psionic or if the talent was bought, and the next line names the purchase.
        if (!c.allpsionic && !c.wildtalenttrait) wildtalentodds(c, sheet);
        if (c.wildtalenttrait) sheet.line("  This was bought as a trait.");
    }
    sheetpsionicmodes(c, sheet);
    mentalac(c, sheet);
    sheet.line();
    mthacotable(c, sheet);
    pspprogression(c, sheet, dice);
    sheet.line();
}

void psionicpotential(const Character& c, Writer& sheet, Dice& dice) {
    // The branches go from strongest to weakest claim. A psionicist is described even where
    // nopsionics is set, and so is a wild talent that comes from undeath. An ordinary talent, or
    // the note that there is none, appears only where psionics are in use; otherwise nothing is
    // written.
    if (c.ispsionicist || c.udpsionicist) {
        psionicistnotes(c, sheet, dice);
        psionicpowers(c, sheet);
    } else if (haswildtalentorpower(c) && (!c.nopsionics || c.udpsiwildtalent)) {
        wildtalent(c, sheet, dice);
    } else if (!c.nopsionics) {
        nowildtalent(c, sheet);
    }
}

void familiar(const Character& c, Writer& sheet) {
    sheet.line('/', c.charactername, " has a magician's familiar,");
    sheet.line("  a ", c.familiarhp, " hp ", c.familiaranimal, " named ", c.familiarname,
               c.familiarbites ? " (bites for 1 hp)" : "", '.');
    sheet.line("  Check with your referee about familiars' abilities and assets.");
    // A talent is described whenever the familiar has one. Its absence is mentioned only where
    // psionics are in use, since elsewhere the remark would mean nothing.
    if (c.familiarhastalent) {
        sheet.line(c.familiarname, " possess the psionic wild talent of ", c.wildcattalent, '.');
        sheet.line("  Its defense mode is ", c.wildcatdefense, '.');
        sheet.line("  Check with our referee about its mental armor class and progression.");
    } else if (!c.nopsionics) {
        sheet.line(c.familiarname, " is non-psionic.");
    }
}

void traitsandretirement(const Character& c, Writer& sheet) {
    if (c.usetraits) {
        for (const auto& trait : c.traitline) sheet.line(trait, '.');
    }
    // An age of zero or less leaves out the retirement lines, but the heading and the room beneath
    // it are still written.
    if (c.age > 0) {
        sheet.line('/', c.charactername, " will need to retire ",
                   c.race == racecode::Elf ? "to the elvish hereafter" : "because of old age");
        sheet.line("  if ", heshe[c.sex], " survives to age ", c.maxage, '.');
    }
    sheet.line();
    sheet.line("/More about ", fullname(c), ':');
    emptylines(sheet, 5);
}

void combatnotes(const Character& c, Writer& sheet) {
    sheet.lines({"Ask your referee about critical hits, fumbles, ", "  called shots, and non-lethal combat."});
    if (c.specialtext == "Arrow") {
        sheet.lines({"Also ask about how many arrows may", "  be fired per round under differing circumstances."});
    }
    // The flag exceptionalstrength picks the fighters' wording. At level 6 that rule gives 1 + 3 =
    // 4, and the other gives 3.
    sheet.line(c.exceptionalstrength ? "  If parrying, fighters improve their AC by 1+ 1 per 2 levels."
                                     : "  If parrying, non-fighters improve their AC by 1 per 2 levels.");
}

void personality(Character& c, Writer& sheet, Dice& dice) {
    sheet.line('/', c.charactername, showntitle(c), "'s Personality and Special Skills:");
    emptylines(sheet, 2);
    // Takes its rolls from the same dice as startingmoney further down, so one roll more or less
    // here shifts the money that follows. A short sheet leaves the money out and draws nothing for
    // it.
    psionicpotential(c, sheet, dice);
    if (!c.shortsheet) alignmentnotes(c, sheet);
    racenotes(c, sheet);
    if (isdualclassed(c) && !c.strictdualclass) sheet.line("Dual-class requirements were relaxed in this campaign.");
    // Takes c as it stands and must come before otherthiefskills, whose list is meant for skills
    // that the class notes do not cover.
    classnotes(c, sheet);
    classpointabilities(c, sheet);
    otherthiefskills(c, sheet);
    if (c.hasfamiliar) familiar(c, sheet);
    // A short sheet drops kit, money and armor here, as it drops alignment above and the climbing
    // table below. The proficiencies and traits further down are written on both kinds of sheet.
    if (!c.shortsheet) {
        kitbenefits(c, sheet);
        startingmoney(c, sheet, dice);
        armornotes(c, sheet);
    }
    if (c.isranger) rangerhidemovetable(c, sheet);
    // Needs both the skill and a full sheet, while the ranger's table above is written on a short
    // sheet too.
    if (c.hasclimbwalls && !c.shortsheet) climbingtable(sheet);
    nonweaponprofs(c, sheet);
    highlevelabilities(c, sheet);
    hiskillssheet(c, sheet);
    traitsandretirement(c, sheet);
    characterpointtraits(c, sheet);
    disadvantages(c, sheet);
    combatnotes(c, sheet);
    sheet.line();
}

}  // namespace

void specialabilities(Character& c, TemplateWriter& sheet, Dice& dice) {
    // The marker goes in ahead of everything else in the section. Clueless characters get none,
    // even in this milieu.
    if (c.milieu == milieucode::Planescape && !c.clueless) sheet.marker(markercode::Factions);
    if (c.charclass == classcode::Undead) undeadplayer(c, sheet);
    racialabilities(c, sheet);
    // Appearance follows race directly, so the looks stand between the racial notes and the career
    // table.
    appearance(c, sheet);
    progressiontable(c, sheet);
    personality(c, sheet, dice);
}

}  // namespace stargen::stage4
