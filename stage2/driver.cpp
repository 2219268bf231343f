#include "stage2/driver.h"

#include "core/rules/level_limits.h"
#include "core/rules/level_table.h"
#include "core/rules/levels.h"
#include "core/screens/phase.h"
#include "stage2/abilities/sub_abilities.h"
#include "stage2/body/age.h"
#include "stage2/body/height.h"
#include "stage2/body/languages.h"
#include "stage2/body/wild_talent.h"
#include "stage2/packages/class_points.h"
#include "stage2/packages/kits.h"
#include "stage2/packages/sub_races.h"
#include "stage2/points/current_level.h"
#include "stage2/points/disadvantages.h"
#include "stage2/points/free_build.h"
#include "stage2/points/standard_handicaps.h"
#include "stage2/restart.h"
#include "stage2/specials/choosers.h"
#include "stage2/specials/reviews.h"

namespace stargen::stage2 {
namespace {

// Like `redoable`, for the phases in which a priest chooses a focus.
void redoablekeepingfocus(Character& c, Dialogue& ask, auto phase) {
    untilaccepted(c, [&] {
        ask.goback = false;
        phase(c, ask);
        ask.autophase = false;
        return !ask.goback;
    });
}

// Going back from the sub-abilities leads to the class packages.
void classandsubabilities(Character& c, Dialogue& ask) {
    classpackages(c, ask);
    if (!ask.goback) subabilities(c, ask);
}

void kitandbonus(Character& c, Dialogue& ask) {
    once(c, ask, choosekit);
    if (c.charclass == classcode::NonAdventurer) nonadventurerbonus(c, ask);
}

void personaltraits(Character& c, Dialogue& ask) {
    if (!offerhandicaps(c, ask)) return;
    untilaccepted(c, [&] {
        buytraits(c, ask);
        return showtraits(c, ask);
    });
}

void tablewithinlimits(Character& c, Dice& dice) {
    levellimits(c);
    leveltable(c, dice);
    levellimits(c);  // building the table may have lifted them
}

void levelphase(Character& c, Dialogue& ask) {
    standardhandicaps(c, ask);
    tablewithinlimits(c, ask.dice);
    levelandpoints(c, ask);
}

void bythebook(Character& c, Dialogue& ask) {
    redoable(c, ask, choosesubrace);
    redoablekeepingfocus(c, ask, classandsubabilities);
    kitandbonus(c, ask);
    personaltraits(c, ask);
    levelphase(c, ask);
}

// Until the scores are split, each half counts as the whole.
void evenhalves(Character& c) {
    c.muscle = c.stamina = c.strength;
    c.aim = c.balance = c.dexterity;
    c.health = c.fitness = c.constitution;
    c.reason = c.knowledge = c.intelligence;
    c.intuition = c.willpower = c.wisdom;
    c.leadership = c.appearance = c.charisma;
}

// The purchases and the split change hit dice and attacks. Changed scores can also merge rows of the table.
void renewleveltable(Character& c, Dialogue& ask) {
    tablewithinlimits(c, ask.dice);
    if (c.charclass == classcode::NonAdventurer) return levelandpoints(c, ask);  // his one level, which asks nothing
    c.toplevel = c.levelchoices;
    c.level = std::min<int>(c.level, c.levelchoices);
    computelevels(c, c.level);
}

// The level comes first here, since its points go into the pool.
void spendinganything(Character& c, Dialogue& ask) {
    evenhalves(c);
    kitandbonus(c, ask);
    levelphase(c, ask);
    redoablekeepingfocus(c, ask, freebuild);
    renewleveltable(c, ask);
}

}  // namespace

void spendpoints(Character& c, Dialogue& ask) {
    c.packagechoice = c.specialty;
    if (c.charclass == classcode::Undead) c.level = c.fighterlevel;

    once(c, ask, askdisadvantages);
    once(c, ask, c.spendanything ? spendinganything : bythebook);
    languages(c, ask);
    rollheight(c, ask.dice);
    rollage(c, ask.dice);
    wildtalentroll(c, ask.dice);
    if (c.offworldclergy) c.focus = focuscode::Generic;
}

void stagetwomain(Machine& machine) {
    Dialogue& ask = machine.ask;
    InputSet input(machine.disk, firstset);
    OutputSet output(machine.disk, secondset);
    ask.clear();
    titlescreen(ask, 2);
    ask.waitforkey();
    ask.clear();

    do {
        ask.line("If you have not yet run STARGEN1.EXE, you will get an error message now.");
        Character c = loadcharacter(ask, input);
        spendpoints(c, ask);
        savecharacter(c, ask, output);
    } while (!input.atend());
    closingline(ask, "Now run STARGEN3.EXE --> ");
}

}  // namespace stargen::stage2
