/*
 * Builds a character from one pool of points, in a fixed row of steps that share the character and
 * the dialogue. The pool is filled near the start, so the steps that sell come after it. Steps
 * that do not concern the class do nothing, and a set `goback` ends the row after the step that
 * set it.
 */
#include "stage2/points/free_build.h"

#include "stage2/abilities/sub_abilities.h"
#include "stage2/header.h"
#include "stage2/packages/schools.h"
#include "stage2/packages/sub_races.h"
#include "stage2/points/standard_handicaps.h"
#include "stage2/priests/deity.h"
#include "stage2/priests/spheres.h"
#include "stage2/restart.h"
#include "stage2/specials/choosers.h"
#include "stage2/specials/reviews.h"

namespace stargen::stage2 {
namespace {

struct ClassGrant {
    Condition when;
    int points;
};

// Each row that fits is paid, not just the first. A character who is both fighter and thief gets
// 15 + 80 = 95 from those two rows.
constexpr ClassGrant classgrants[] = {
    {WHEN(c.isfighter), 15},
    {WHEN(c.ispaladin), 60},
    {WHEN(c.isranger), 60},
    {WHEN(c.isthief), 80},
    {WHEN(c.isbard), 70},
    {WHEN(c.ispriest && !c.isdruid && c.milieu == milieucode::Dragonlance), 30},
    {WHEN(c.ispriest && !c.isdruid && c.milieu != milieucode::Dragonlance), 125},
    {WHEN(c.ispriest && c.isdruid), 100},
    {WHEN(c.ispriest && (c.iscrusader || c.isshaman || c.ismonk)), 120},
    {WHEN(c.ismagician), 40},
    {WHEN(c.iswizard && !c.ismagician), 30},
};

void announce(const Character& c, Dialogue& ask, std::string_view points, std::string_view invitation) {
    ask.clear();
    shortheader(c, ask);
    ask.line("You have ", c.charpoints, points);
    ask.write(invitation);
    ask.readline();
}

void devotion(Character& c, Dialogue& ask) {
    ask.clear();
    shortheader(c, ask);
    if (c.ispaladin || c.isranger || c.ispriest) choosedeity(c, ask);
}

void pool(Character& c, Dialogue& ask) {
    // Adds to what is there, so points earned with levels are kept. An elf with 10 disadvantage
    // points adds 45 + 10 before the class grants.
    c.charpoints += c.disadvpoints + freeracepoints(c.race);
    for (const ClassGrant& grant : classgrants) {
        if (grant.when(c)) c.charpoints += grant.points;
    }
    announce(c, ask, " character points for race, class, and traits.",
             "Press \"Enter\" for the option of purchasing racial and class abilities.");
}

void schools(Character& c, Dialogue& ask) {
    // Tested first, since a magician may count as a wizard too and would then get the specialist's
    // school.
    if (c.ismagician) {
        buyschools(c, ask);
    } else if (c.iswizard) {
        standardspecialist(c, ask);
    }
}

void spheres(Character& c, Dialogue& ask) {
    if (c.ispriest) choosespheres(c, ask, SphereMode::Priest);
}

void restrictions(Character& c, Dialogue& ask) {
    Purchase purchase;
    choosehandicaps(c, ask, purchase);
}

void abilities(Character& c, Dialogue& ask) {
    Purchase purchase{.as = Bought::WithRace};
    buyspecials(c, ask, purchase);
    // The sphere is skipped after an "x", because the character is about to be dropped.
    if (c.priestlywizard && !ask.goback) priestspeciality(c, ask);
}

void borrowedschool(Character& c, Dialogue& ask) {
    if (c.wizardlypriest) wizardschool(c, ask);
}

void traits(Character& c, Dialogue& ask) {
    announce(c, ask, " character points left.", "Press \"Enter\" for the option of purchasing personal traits.");
    untilaccepted(c, [&] {
        buytraits(c, ask);
        // Going back counts as accepted: it ends this loop without a review, and `freebuild` then
        // sees `goback` and stops.
        const bool accepted = ask.goback || showtraits(c, ask);
        ask.autophase = false;
        return accepted;
    });
}

}  // namespace

void freebuild(Character& c, Dialogue& ask) {
    // The list holds plain function pointers, so each step needs the same signature. `autophase`
    // is cleared after each one and does not carry over into the next.
    for (const auto step : {devotion, pool, schools, spheres, restrictions, abilities, borrowedschool, traits,
                            standardhandicaps, subabilities}) {
        step(c, ask);
        ask.autophase = false;
        if (ask.goback) return;
    }
}

}  // namespace stargen::stage2
