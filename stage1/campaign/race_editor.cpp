/*
 * Takes the campaign's race slots one after another through the same cycle: define the race if the
 * slot is empty, show a review, and define it anew until the user accepts it or gives it up.
 * Answers go straight into the Character, where an empty race name marks a slot as unused. Every
 * number comes from one routine that repeats its question until the answer fits. The race file is
 * read before the first slot and written after the last.
 */
#include "stage1/campaign/race_editor.h"

#include "core/screens/edge.h"
#include "stage1/campaign/race_bounds.h"
#include "stage1/campaign/race_file.h"
#include "stage1/prompts.h"
#include "stage1/scores/scores.h"

namespace stargen::stage1 {
namespace {

constexpr Array<std::string_view, levelgroup::Warrior, levelgroup::Rogue> groupnames{"Warrior", "Priest", "Wizard",
                                                                                     "Rogue"};

// A number that is asked for, again and again if need be, in one place on the screen.
struct Field {
    int row;
    std::string prompt;
    Bounds bounds;
    // Returned for an empty line without a check against the bounds, so it must lie within them.
    // Where it is not set, just a number within the bounds ends the question.
    std::optional<int> ifempty;
    int left = 1, right = lastblankcolumn;
};

int askfield(Dialogue& ask, const Field& field) {
    for (;;) {
        promptat(ask, field.left, field.row, field.right, field.prompt);
        ask.getnumber(field.bounds.low, field.bounds.high);
        if (ask.workline.empty() && field.ifempty) return *field.ifempty;
        if (ask.gotnumber && field.bounds.holds(ask.numbergot)) return ask.numbergot;
    }
}

void raceheading(const Character& c, racecode race, Screen& screen) {
    screen.clear();
    screen.line(c.racename[race], "s...");
}

// A name is kept in the singular.
void askname(Character& c, racecode race, Dialogue& ask) {
    // One final s is dropped, so "Trolls" is kept as "Troll" and the heading can add its own. An
    // answer of just "s" becomes empty and is asked for again, as a race without a name would
    // count as an empty slot.
    while (c.racename[race].empty()) {
        promptat(ask, 1, 2, lastblankcolumn, "Name your race: ");
        std::string name = ask.readline();
        if (name.ends_with('s')) name.pop_back();
        c.racename[race] = name;
    }
}

void asklimits(Character& c, racecode race, Dialogue& ask) {
    ask.writeat(1, 4, "Before racial modifications...");
    for (const abilitycode ability : every<abilitycode>) {
        const int row = 4 + number(ability);
        const std::string_view name = abilities[ability].name;
        const int minimum = askfield(ask, {.row = row,
                                           .prompt = concat("Minimum ", name, " (default=3): "),
                                           .bounds = minimumscore,
                                           .ifempty = 3,
                                           .right = 40});
        // The minimum must be answered first, since it can raise the floor here: a minimum of 8
        // allows 12 to 18, one of 15 allows 15 to 18. The default of 18 fits either way.
        const int maximum = askfield(ask, {.row = row,
                                           .prompt = concat("Maximum ", name, " (default=18): "),
                                           .bounds = maximumscore(minimum),
                                           .ifempty = 18,
                                           .left = 41});
        c.raceabilitylimits[race][ability] = {minimum, maximum};
    }
}

void asklevels(Character& c, racecode race, Dialogue& ask) {
    raceheading(c, race, ask);
    for (const levelgroup group : editedgroups) {
        c.racemaxlevel[race][group] = askfield(
            ask, {2 + number(group), concat("Maximum level as ", groupnames[group], ": "), maximumlevels[group]});
    }
}

void askmodifiers(Character& c, racecode race, Dialogue& ask) {
    raceheading(c, race, ask);
    for (const abilitycode ability : every<abilitycode>) {
        const std::string prompt = concat("Modifier for ", abilities[ability].name, " (", racemodifier.low, " to +",
                                          racemodifier.high, "; default=0): ");
        c.customracemods[race][ability] = askfield(ask, {2 + number(ability), prompt, racemodifier, 0});
    }
}

void askstats(Character& c, racecode race, Dialogue& ask) {
    using enum racestat;
    raceheading(c, race, ask);
    auto& stats = c.customracestats[race];
    stats[ShortestMale] = askfield(ask, {3, "Minimum height, male: ", statbounds(stats, ShortestMale)});
    // statbounds reads the minimum just stored, so the order of these calls matters: after a
    // shortest male of 70, the tallest may be 70 to 200.
    stats[TallestMale] = askfield(ask, {4, "Maximum height, male: ", statbounds(stats, TallestMale)});
    stats[ShortestFemale] = askfield(ask, {5, "Minimum height, female: ", statbounds(stats, ShortestFemale)});
    stats[TallestFemale] = askfield(ask, {6, "Maximum height, female: ", statbounds(stats, TallestFemale)});
    stats[Movement] = askfield(ask, {8, "Movement rate (default=12): ", statbounds(stats, Movement), 12});
    stats[ArmorClass] = askfield(ask, {9, "Natural armor class (default=10): ", statbounds(stats, ArmorClass), 10});
}

// Only what is unusual about the ability, which is named once.
std::string abilityreview(std::string_view name, ScoreLimits limits, int modifier) {
    std::string line;
    // Looks at the line when it is called, so whichever part comes first carries the name.
    // Strength with limits 8 and 18 and modifier 1 gives "Minimum Strength roll: 8" and then
    // "Modifier: +1"; with the modifier alone it is "Strength Modifier: +1".
    const auto label = [&] { return line.empty() ? concat(' ', name) : ""; };
    if (limits.minimum != 3) line += concat("Minimum", label(), " roll: ", limits.minimum, "  ");
    if (limits.maximum != 18) line += concat("Maximum", label(), " roll: ", limits.maximum, "  ");
    if (modifier != 0) line += concat(line.empty() ? name : "", " Modifier: ", modifier > 0 ? "+" : "", modifier);
    return line;
}

void showreview(const Character& c, racecode race, Screen& screen) {
    raceheading(c, race, screen);
    screen.line();
    for (const abilitycode ability : every<abilitycode>) {
        const std::string line =
            abilityreview(abilities[ability].name, c.raceabilitylimits[race][ability], c.customracemods[race][ability]);
        if (!line.empty()) screen.line(line);
    }
    for (const levelgroup group : editedgroups) {
        const int level = c.racemaxlevel[race][group];
        screen.line(level == 0 ? concat("No ", groupnames[group], 's')
                               : concat(groupnames[group], "s: Up to Level ", level));
    }
    using enum racestat;
    const auto& stats = c.customracestats[race];
    screen.line("Males ", stats[ShortestMale], " to ", stats[TallestMale], "\" tall");
    screen.line("Females ", stats[ShortestFemale], " to ", stats[TallestFemale], "\" tall");
    screen.line("Movement rate: ", stats[Movement], '"');
    screen.line("Natural armor class: ", stats[ArmorClass]);
    screen.line();
    screen.write("Okay? (Y/N) ");
}

// False when the slot stays empty.
bool designate(Character& c, racecode race, Dialogue& ask) {
    const bool wanted = ask.confirmtyped([&] {
        ask.clear();
        ask.write("Designate Special Race #", number(race) - nraces, "? (Y/N) ");
    });
    if (!wanted) return false;
    // The name has to come first, because the headings of the later screens show it.
    askname(c, race, ask);
    asklimits(c, race, ask);
    asklevels(c, race, ask);
    askmodifiers(c, race, ask);
    askstats(c, race, ask);
    return true;
}

// True when a race was designated or rejected.
bool settleslot(Character& c, racecode race, Dialogue& ask) {
    const bool loaded = !c.racename[race].empty();
    if (!loaded && !designate(c, race, ask)) return false;

    bool rejected = false;
    while (!ask.confirmtyped([&] { showreview(c, race, ask); })) {
        rejected = true;
        // Clearing the name makes askname ask again, and it leaves the slot empty if the user then
        // declines to designate another race.
        c.racename[race] = "";
        if (!designate(c, race, ask)) break;
    }
    // A race from the file that is accepted at once gives false. One that is rejected gives true
    // even if nothing replaces it, so that it is dropped from the file as well.
    return rejected || !loaded;
}

}  // namespace

void raceeditor(Character& c, Dialogue& ask, Disk& disk) {
    loadraces(c, ask, disk);
    bool changed = false;
    // The |= calls settleslot for every slot; a || would skip the rest after the first change.
    for (const racecode race : campaignraces) changed |= settleslot(c, race, ask);
    // Empty slots are left out of the file, so races kept in slots 1 and 3 come back in slots 1
    // and 2.
    if (changed) saveraces(c, disk);
}

}  // namespace stargen::stage1
