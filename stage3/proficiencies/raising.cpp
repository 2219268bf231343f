/*
 * Works out the bonuses and starting ratings of a character's proficiencies and gathers them into
 * one menu, on which raiseratings lets the user spend points. Synergy bonuses and fixed ratings
 * have to be written before the entries are built, because an entry copies its value and modifier
 * at that moment. Raised values travel back through the store callbacks, which hold the character
 * by reference and so must not outlive it.
 */
#include "core/rules/proficiencies.h"
#include "stage3/proficiencies/phases.h"
#include "stage3/proficiencies/raise_menu.h"

namespace stargen::stage3 {
namespace {

using enum profcode;

// One proficiency that helps with another.
struct Synergy {
    profcode held, helped;
    int bonus;
};

constexpr Synergy synergies[] = {
    {AnimalHandling, LandRiding, 1},
    {AnimalHandling, AirborneRiding, 1},
    {AnimalLore, SetSnares, 1},
    {Astronomy, Navigation, 3},
};

void specificratings(Character& c) {
    constexpr int nativelanguagerating = 5;
    // Takes langnum to include the bought languages, as it does once choosespecifics has run. With
    // a langnum of 4 and 1 bought, places 1 to 3 get the native rating.
    for (int place = 1; place <= c.langnum - boughtlanguages(c); ++place) c.profrating[place] = nativelanguagerating;
    for (const Countable& kind : countables()) {
        for (const int place : specificsof(c, kind)) c.profrating[place] = kind.rating;
    }
}

Rating ratingof(Character& c, profcode prof) {
    return {.name = concat(profname(c, prof)),
            .value = c.profbase[prof],
            .modifier = c.profmod[prof],
            .store = [&c, prof](int value) { c.profbase[prof] = value; }};
}

void addboughtproficiencies(Character& c, Menu<Rating>& ratings) {
    const auto bought = alphabeticalmenu(
        every<profcode>, [&](profcode prof) { return c.hasprof[prof] && c.proflisted.has(prof); },
        [&](profcode prof) { return profname(c, prof); });
    for (const profcode prof : bought) {
        Rating rating = ratingof(c, prof);
        rating.prefix = ratingprefix(prof);
        ratings.add(rating);
    }
}

void addgrantedproficiencies(Character& c, Menu<Rating>& ratings) {
    for (const profcode prof : every<profcode>) {
        // Skips what addboughtproficiencies has taken, so that no proficiency is entered twice.
        if (!c.hasprof[prof] || c.proflisted.has(prof)) continue;
        Rating rating = ratingof(c, prof);
        if (c.multitalented <= 2 * raisemenurows) rating.remark = " (bonus proficiency) ";
        rating.capmark = "  (maximum)";
        ratings.add(rating);
    }
}

void addspecifics(Character& c, Menu<Rating>& ratings) {
    for (const Countable& kind : countables()) {
        for (const int place : specificsof(c, kind)) {
            // The size is that before this entry is added: the 20th entry still gets the wide
            // label, the 21st the narrow one. The specifics must therefore be added after the
            // other two groups.
            const bool firstcolumn = ratings.size() < raisemenurows;
            ratings.add(
                {.name = concat(c.profspecific[place], firstcolumn ? kind.raiselabel.wide : kind.raiselabel.narrow),
                 .value = c.profrating[place],
                 .modifier = c.profmod[kind.prof],
                 .store = [&c, place](int value) { c.profrating[place] = value; }});
        }
    }
}

}  // namespace

void augmentyourproficiencies(Character& c, Dialogue& ask) {
    for (const Synergy& synergy : synergies) {
        // Adds to the modifier already there, so helpers of the same proficiency would stack.
        if (c.hasprof[synergy.held]) c.profmod[synergy.helped] += synergy.bonus;
    }
    specificratings(c);

    RaiseMenu menu{.columns = {1, 28, 55}, .confirmationrow = c.multitalented > raisemenurows ? 22 : 1};
    addboughtproficiencies(c, menu.ratings);
    addgrantedproficiencies(c, menu.ratings);
    addspecifics(c, menu.ratings);
    raiseratings(c, ask, menu);
}

}  // namespace stargen::stage3
