/*
 * Takes a psionicist through the choice of disciplines, attack and defense modes, and then powers
 * level by level. How far all this goes is kept in psiassignlevels, which the steps read and some
 * of them change. The order matters: the powers depend on the disciplines and attack modes already
 * in their slots. A user who goes back sets ask.goback, which the later steps test before they ask
 * anything more. The modes step can also be called alone, for a wild talent.
 */
#include "stage3/psionics/psionics.h"

#include "core/base/bands.h"
#include "core/rules/level_limits.h"
#include "core/rules/levels.h"
#include "core/rules/psionics.h"
#include "core/rules/specials.h"
#include "core/screens/displays.h"
#include "core/screens/edge.h"
#include "stage3/psionics/powers.h"

namespace stargen::stage3 {
namespace {

// The disciplines, the attack modes or the defense modes: five to choose from, each taken at a level of its own.
template <Code C>
struct Slots {
    std::string_view question;
    // A copy, so that a name can be changed for one character without touching the common table.
    ByCode<C, std::string_view> names;
    SlotLevels levels;
    // This and the next member refer to the character's own arrays, so fillslots can write through
    // them although the slots are const. The two must agree: a code that stands in a slot is also
    // marked as picked.
    Array<C, 1, psionicslots>& taken;
    ByCode<C, bool>& picked;
};

template <Code C>
void showslotscreen(const Character& c, Screen& screen, const Slots<C>& slots, int level) {
    constexpr bool disciplines = std::same_as<C, disciplinecode>;
    screen.clear();
    showheader(c, screen);
    screen.write(slots.question);
    if (c.charclass != classcode::NonAdventurer) screen.write(" will you acquire at level ", level);
    screen.lines({"? ", ""});
    for (const C code : every<C>) {
        // A picked entry leaves a blank line, so the others keep their rows and numbers.
        screen.line(slots.picked[code] ? "" : concat(number(code), ". ", slots.names[code]));
    }
    if (disciplines) screen.line();
    screen.line();
    screen.write("Enter your choice: ");
}

// Fills the first slot, and up to `most` of them as far as the levels being assigned reach.
template <Code C>
void fillslots(const Character& c, Dialogue& ask, const Slots<C>& slots, int most) {
    const auto untaken = [&](int answer) { return !slots.picked[codeof<C>(answer)]; };
    const Question question{
        .low = 1, .high = psionicslots, .accepts = untaken, .drawagain = DrawAgain::AfterQuestionMark};
    // The first slot is filled whatever its level. Were the levels 1, 2 and 6 with 3 levels being
    // assigned, two slots would be filled.
    for (int slot = 1; slot <= most && (slot == 1 || slots.levels[slot] <= c.psiassignlevels); ++slot) {
        const auto answer = ask.choose(question, [&] { showslotscreen(c, ask, slots, slots.levels[slot]); });
        if (!answer) return;
        slots.taken[slot] = codeof<C>(*answer);
        slots.picked[slots.taken[slot]] = true;
    }
}

void choosedisciplines(Character& c, Dialogue& ask) {
    Slots<disciplinecode> disciplines{"What discipline", disciplinenames, psionicthresholds(c).disciplinelevels,
                                      c.psidisciplines, c.disciplinepicked};
    if (c.race == racecode::Shedu) disciplines.names[disciplinecode::Telepathy] = "Telepathy (Shedu favorite)";
    fillslots(c, ask, disciplines, psionicslots);
}

bool learnsattacks(const Character& c) {
    // Under psionicistrules the attack and defense modes both hang on Contact. Otherwise they have
    // flags of their own, and a character may learn one sort without the other.
    return c.psionicistrules ? hasspecial(c, specialcode::Contact) : c.contactattackmodes || c.contactattacksplus;
}

bool learnsdefenses(const Character& c) {
    return c.psionicistrules ? hasspecial(c, specialcode::Contact) : c.psidefensemodes;
}

int mostmodes(const Character& c) {
    // The order decides: a NonAdventurer gets one mode even with a wild talent.
    return c.charclass == classcode::NonAdventurer ? 1 : c.haswildtalent ? 3 : psionicslots;
}

PsionicPreference askpreference(const Character& c, Dialogue& ask, int top) {
    const auto answer = ask.choose({.low = 1, .high = 2}, [&] {
        ask.clear();
        ask.line("Now you choose your psionic abilities....");
        ask.line("  1.  Assign all of them now (Levels 1-", top, ')');
        ask.line(c.psioniclevel == 0 ? "  2.  Decide later."
                                     : concat("  2.  Just the ones up through level ", c.psioniclevel, '.'));
        ask.lines({"", "Your preference will be followed for future psionicists on this run.", ""});
        ask.write("Enter your choice (1-2): ");
    });
    // Going back gives an empty preference, which is not the same as the second choice, false.
    return answer ? PsionicPreference{*answer == 1} : std::nullopt;
}

// A dual-class character gets the powers of the whole phase, whatever the preference.
void assignphase(Character& c) {
    for (const ClassPhase& phase : classphases(c)) {
        // Without a psionicist phase the limit stays as the caller set it.
        if (phase.charclass == classcode::Psionicist) c.psiassignlevels = phase.levels;
    }
}

int sciencesat(const Character& c, int level) {
    if (level == 1) return c.psychicadept ? 2 : 1;
    // Up to level 20 the remainder gives one science at odd levels and none at even ones: 1 at
    // level 7, 0 at level 8. Above 20 there are two at every level.
    return level > 20 ? 2 : level % 2;
}

int devotionsat(const Character& c, int level) {
    constexpr Band<int> devotions[] = {{4, 2}, {20, 1}, {21, 2}, {23, 3}, {24, 4}, {25, 5}, {26, 4}, {29, 5}, {30, 6}};
    if (level == 1) return c.psychicadept ? 4 : 3;
    return bandfor(devotions, level);
}

void choosepowers(Character& c, Dialogue& ask) {
    PowerChooser chooser(c, ask);
    for (int level = 1; level <= c.psiassignlevels; ++level) {
        // Sciences come before devotions within a level, so the devotions that support a science
        // in a secondary discipline must date from earlier levels.
        for (int n = 0; n < sciencesat(c, level) && !ask.goback; ++n) chooser.choose(PowerKind::Science, level);
        for (int n = 0; n < devotionsat(c, level) && !ask.goback; ++n) chooser.choose(PowerKind::Devotion, level);
    }
}

void assignlevels(Character& c, Dialogue& ask) {
    emptylinebefore(ask, 0);
    // Has to come before the disciplines, since fillslots stops at psiassignlevels.
    assignphase(c);
    choosedisciplines(c, ask);
    if (ask.goback) return;

    // What the modes step does for a wild talent does not hold for a psionicist who also is one: its powers still
    // come for its own levels.
    const Byte maximum = c.psionicmax, levels = c.psiassignlevels;
    psionicmodes(c, ask);
    c.psionicmax = maximum;
    c.psiassignlevels = levels;
    assignphase(c);
    // Needs no test of its own after the modes: if the user went back there, the loops inside ask
    // nothing.
    choosepowers(c, ask);
}

}  // namespace

void choosepsionics(Character& c, Dialogue& ask, PsionicPreference& preference) {
    // Clears what an earlier step may have left, which would otherwise end this one at once.
    ask.goback = false;
    c.psiassignlevels = maxlevel;
    if (c.nopsionics) return;

    computelevels(c, c.level);
    const int top = isdualclassed(c) ? int{c.psionicmax} : toplevelof(c, levelgroup::Psionicist);
    // The question comes up only while there is no preference and levels remain above the present
    // one. A character already at the top is not asked.
    if (!preference && c.psioniclevel < top) preference = askpreference(c, ask, top);
    // Without a preference the character keeps its own setting. At level 3 with a top of 9, this
    // decides between assigning 9 levels and 3.
    c.psiassignall = preference.value_or(c.psiassignall);
    c.psiassignlevels = c.psiassignall ? top : int{c.psioniclevel};

    // At level 0 with the choice put off there is nothing to assign, and the whole step is
    // skipped.
    if (!ask.goback && c.psiassignlevels > 0) assignlevels(c, ask);
    if (ask.goback) preference.reset();
}

void psionicmodes(Character& c, Dialogue& ask) {
    const PsionicThresholds levels = psionicthresholds(c);
    // The slots and the marks are emptied together. Old marks would make fillslots refuse modes
    // that are no longer in any slot.
    c.attackmodes = {};
    c.attackpicked = {};
    c.defensemodes = {};
    c.defensepicked = {};

    if (learnsattacks(c)) {
        // Lifts the limit for a wild talent, so that its slots do not wait for levels of its own.
        // The change outlasts this function, which is why assignlevels saves both values before
        // the call.
        if (c.haswildtalent) c.psionicmax = c.psiassignlevels = maxlevel;
        const Slots<attackmodecode> attacks{"What attack", attackmodenames, levels.attacklevels, c.attackmodes,
                                            c.attackpicked};
        fillslots(c, ask, attacks, mostmodes(c));
    }
    if (learnsdefenses(c) && !ask.goback) {
        const Slots<defensemodecode> defenses{"What defense", defensemodenames, levels.defenselevels, c.defensemodes,
                                              c.defensepicked};
        fillslots(c, ask, defenses, mostmodes(c));
        // Undoes the maximum set above for those who get fewer modes than there are slots, even if
        // the user went back during the defenses.
        if (mostmodes(c) < psionicslots) c.psionicmax = 0;
    }
}

}  // namespace stargen::stage3
