/*
 * Runs stage one as a loop over characters, each built by a table of phases and then saved.
 * stageonemain keeps one campaign character with the options; createcharacter copies it, sends the
 * copy through runphases and shows a summary to be accepted. runphases walks the table in order
 * and takes a snapshot before every phase, so that going back undoes all that later phases wrote.
 * Phases talk to the runner through ask.goback, and to each other through the fields of the
 * Character. Backing out of the table altogether reopens the campaign options.
 */
#include "stage1/driver.h"

#include <map>

#include "core/screens/displays.h"
#include "stage1/campaign/options.h"
#include "stage1/classes/class_menu.h"
#include "stage1/classes/dual_class.h"
#include "stage1/classes/schools.h"
#include "stage1/origins/factions.h"
#include "stage1/origins/planes.h"
#include "stage1/person/alignment.h"
#include "stage1/person/players.h"
#include "stage1/person/sex.h"
#include "stage1/races/race_menu.h"
#include "stage1/scores/score_phase.h"
#include "stage1/scores/scores.h"
#include "stage1/undead/kinds.h"
#include "stage1/undead/looks.h"
#include "stage1/undead/powers.h"

namespace stargen::stage1 {
namespace {

using PhaseFunction = void (*)(Character&, Dialogue&);

// One step of character creation. A null `back` means that going back from this phase abandons the
// whole run.
struct Phase {
    PhaseFunction run;
    Condition when = WHEN(true);
    PhaseFunction back = nullptr;  // where "x" leads
    bool newsection = false;       // an earlier "??" ends here
};

// The order matters, because conditions and phases read what earlier ones set: dualclass needs the
// race, and choosefaction the alignment. Each `back` must name the `run` of an earlier row, since
// runphases looks up that row's snapshot.
constexpr Phase phases[] = {
    {.run = getrefereename},
    {.run = pcornpc, .back = getrefereename, .newsection = true},
    {.run = planarorprime, .when = WHEN(c.milieu == milieucode::Planescape), .newsection = true},
    {.run = choosedicemethod, .back = pcornpc},
    {.run = rollabilities, .back = choosedicemethod},
    {.run = chooserace, .back = rollabilities, .newsection = true},
    {.run = choosesex, .back = chooserace, .newsection = true},
    {.run = chooseclass, .back = choosedicemethod},
    {.run = undeadtype, .when = WHEN(c.charclass == classcode::Undead)},
    {.run = undeadpowers, .when = WHEN(c.charclass == classcode::Undead)},
    {.run = undeadlooks, .when = WHEN(c.charclass == classcode::Undead)},
    {.run = dualclass, .when = WHEN(c.race == racecode::Human), .back = choosesex, .newsection = true},
    {.run = [](Character& c, Dialogue&) { namespecialist(c); }},
    {.run = choosealignment, .back = chooseclass, .newsection = true},
    {.run = chooseplane, .when = WHEN(c.planar)},
    {.run = choosefaction, .when = WHEN(c.milieu == milieucode::Planescape && !c.clueless)},
};

// Going back to a phase brings back the character as it stood before that phase. False when the user goes back from
// the first one.
bool runphases(Character& c, Dialogue& ask) {
    std::map<const Phase*, Character> before;
    for (const Phase* phase = std::begin(phases); phase != std::end(phases);) {
        // The snapshot is taken even when the condition then skips the phase, and a second visit
        // replaces the old one.
        before.insert_or_assign(phase, c);
        ask.goback = false;
        if (phase->newsection) ask.autophase = false;
        if (phase->when(c)) phase->run(c, ask);

        if (!ask.goback) {
            ++phase;
        } else if (phase->back) {
            // A step back may cross several phases. From chooseclass it leads to choosedicemethod,
            // so the snapshot drops the rolls, race and sex, and those phases run again.
            phase = std::ranges::find(phases, phase->back, &Phase::run);
            c = before.at(phase);
        } else {
            return false;
        }
    }
    return true;
}

Character newcampaign() {
    Character campaign;
    // Numbers the campaign's own races from the end of the built-in ones: code nraces + 1 becomes
    // "#1" until it gets a name.
    for (const racecode race : campaignraces) campaign.racename[race] = concat('#', number(race) - nraces);
    return campaign;
}

Character newcharacter(const Character& campaign) {
    Character c = campaign;
    c.charactername = placeholdername;
    // A campaign without chronomancers overrides whatever kind the copied options hold.
    if (c.chronomancers == chronocode::NotAllowed) c.chronokind = chronocode::NotAllowed;
    return c;
}

bool characterokay(const Character& c, Dialogue& ask) {
    return ask.confirmtyped([&] {
        ask.clear();
        showheader(c, ask);
        ask.line();
        for (const abilitycode ability : every<abilitycode>) {
            ask.line(abilities[ability].summarylabel, scoretext(c, ability));
        }
        ask.line();
        ask.write("Character type OK (Y/N)? ");
    });
}

// `campaign` is taken by reference because the options may be changed between attempts, and those
// changes carry over to later characters. Refusing the summary starts again from a fresh copy
// without showing the options.
Character createcharacter(Character& campaign, Machine& machine) {
    for (;;) {
        machine.ask.reset();
        Character c = newcharacter(campaign);
        if (!runphases(c, machine.ask)) {
            campaignoptions(campaign, machine.ask, machine.disk);
        } else if (characterokay(c, machine.ask)) {
            return c;
        }
    }
}

}  // namespace

void stageonemain(Machine& machine) {
    Dialogue& ask = machine.ask;
    ask.clear();
    titlescreen(ask, 1);
    ask.readline();

    // A blank character that holds the campaign's options and races. Every character starts as a copy of it.
    Character campaign = newcampaign();
    campaignoptions(campaign, ask, machine.disk);

    OutputSet output(machine.disk, firstset);
    do {
        Character c = createcharacter(campaign, machine);
        savecharacter(c, ask, output);
    } while (ask.confirmtyped([&] { ask.write("Do another? (Y/N) "); }));
    closingline(ask, "Now run STARGEN2.EXE --> ");
}

}  // namespace stargen::stage1
