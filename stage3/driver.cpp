/*
 * Takes characters one after another through the third stage: load, choose in phases, show the
 * summary, name, save, until the input set is used up. A refused character starts over from its
 * loaded copy, which drops the choices stored on it, while the psionic preference is held outside
 * and lasts. The phases share one Character and keep a fixed order, because the summary and the
 * questions after it rest on what was settled before.
 */
#include "stage3/driver.h"

#include "core/rules/armor_class.h"
#include "core/screens/phase.h"
#include "core/screens/summary.h"
#include "stage3/bonus_spells.h"
#include "stage3/familiar.h"
#include "stage3/finish/appearance.h"
#include "stage3/finish/details.h"
#include "stage3/finish/naming.h"
#include "stage3/finish/personality.h"
#include "stage3/finish/strength_values.h"
#include "stage3/finish/weight.h"
#include "stage3/hit_points.h"
#include "stage3/proficiencies/phases.h"
#include "stage3/psionics/psionics.h"
#include "stage3/psionics/wild_talent.h"
#include "stage3/thief_points.h"
#include "stage3/weapons/weapon_phase.h"

namespace stargen::stage3 {
namespace {

// Going back from the proficiencies draws the wild talent again too.
void talentandproficiencies(Character& c, Dialogue& ask) {
    if (c.udpsiwildtalent || c.haswildtalent) {
        wildtalent(c, ask);
        psionicmodes(c, ask);
    }
    chooseproficiencies(c, ask);
}

// The weight follows the height, which the user may still change.
void summarize(Character& c, Screen& screen) {
    figureweight(c);
    showsummary(c, screen);
}

void runphases(Character& c, Dialogue& ask, PsionicPreference& preference) {
    if (c.ispsionicist || c.udpsionicist) {
        redoable(c, ask, [&](Character& c, Dialogue& ask) { choosepsionics(c, ask, preference); });
    }
    redoable(c, ask, chooseweapons);
    redoable(c, ask, talentandproficiencies);
    once(c, ask, choosespecifics);
    redoable(c, ask, augmentyourproficiencies);
    redoable(c, ask, choosehiproficiencies);
    redoable(c, ask, augmentyourhiproficiencies);
    redoable(c, ask, rerollhitpoints);
    redoable(c, ask, dailybonusspells);
    once(c, ask, askfamiliar);
    naturalac(c);
    once(c, ask, choosethiefskills);
    abilityfactor(c);
    damageadjustment(c);
    // A character that already has its first line of appearance skips the roll and its questions.
    if (c.appearance1.empty()) once(c, ask, rollappearance);
    summarize(c, ask);
    choosepersonality(c, ask);
    once(c, ask, changedetails);
}

// A character made at random is named by hand, once the user has accepted it. False when the user does not.
bool reviewandname(Character& c, Dialogue& ask) {
    // A reply that is neither yes nor no shows the summary and asks again. Yes turns autoall off,
    // so the next turn of the loop shows the summary once more and goes on to the name. An empty
    // name also leads back to the summary.
    for (;;) {
        summarize(c, ask);
        if (!ask.autoall) {
            once(c, ask, namecharacter);
            if (!c.charactername.empty()) return true;
            continue;
        }
        ask.write("Okay? (Y/N, no \"?\") ");
        const Reply reply = ask.typedyesno();
        if (reply == Reply::No) return false;
        if (reply == Reply::Yes) ask.autoall = false;
    }
}

Character finishcharacter(const Character& loaded, Dialogue& ask, PsionicPreference& preference) {
    Character c;
    do {
        c = loaded;
        runphases(c, ask, preference);
    } while (!reviewandname(c, ask));
    naturalac(c);
    return c;
}

}  // namespace

void stagethreemain(Machine& machine) {
    Dialogue& ask = machine.ask;
    InputSet input(machine.disk, secondset);
    OutputSet output(machine.disk, firstset);
    ask.clear();
    titlescreen(ask, 3);
    ask.waitforkey();
    ask.clear();

    // Declared outside the loop, so one preference serves the retries and the characters that
    // follow.
    PsionicPreference preference;
    // The end of input is tested after a character is saved, so the input set must hold at least
    // one.
    do {
        ask.lines({"If you have not yet run STARGEN1.EXE and STARGEN2.EXE,", "  you will get an error message now."});
        Character c = finishcharacter(loadcharacter(ask, input), ask, preference);
        savecharacter(c, ask, output);
    } while (!input.atend());
    closingline(ask, "Now run STARGEN4.EXE --> ");
}

}  // namespace stargen::stage3
