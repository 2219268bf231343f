/*
 * Sells second tries at hit dice for character points, then lets the hit points of a graded NPC be
 * confirmed or typed. `rerollhitpoints` decides which level groups and levels are open, and
 * `rerollscreen` loops over choosing a die, rolling it and asking whether to go on. All screens
 * draw on the same `charpoints`, so points spent on one group are gone for the next. Each group
 * keeps running totals by level, which `reroll` raises before the character's hit points are
 * rebuilt.
 */
#include "stage3/hit_points.h"

#include <algorithm>

#include "core/rules/class_flags.h"
#include "core/rules/hit_points.h"
#include "core/rules/levels.h"

namespace stargen::stage3 {
namespace {

// `showdice` spells this price out as "Two points", so the two must change together.
constexpr int rerollprice = 2;

struct GroupScreen {
    Condition when;
    std::string_view heading, levelwords;
    ClassSet singleclasses;  // are told by how much a better roll raises their hit points
};

using enum classcode;

// Looked up by `levelgroup`, so the rows must keep that order. Several conditions may hold at
// once, and a character then gets a screen for each.
constexpr ByCode<levelgroup, GroupScreen> groupscreens{
    {WHEN(c.iswarrior || c.charclass == Undead), "Re-rolling Fighter hit points: ", "    for fighter levels ",
     ClassSet{Fighter, Paladin, Ranger, Undead, SolamnicKnight, Avenger}},
    {WHEN(c.ispriest), "Re-rolling Cleric hit points: ", "    for clerical levels ",
     ClassSet{Cleric, Druid, Crusader, Monk, Shaman, Anchorite}},
    {WHEN(c.iswizard), "Re-rolling Wizard hit points: ", "    for Wizard levels ",
     specialistwizards | ClassSet{Magician, Tinker, Arcanist}},
    {WHEN(c.isbard || c.isthief || c.isrogue), "Re-rolling Rogue (Thief/Bard) hit points: ", "    for Rogue levels ",
     ClassSet{Thief, Bard, Gypsy}},
    {WHEN(c.ispsionicist), "Re-rolling Psionicist hit points: ", "    for Psionicist levels ", ClassSet{Psionicist}},
};

// The levels of one group whose dice count for the character.
struct LevelRange {
    levelgroup group;
    // The defaults open all levels; `highestdie` cuts the top down to those that have dice.
    int low = 1, high = maxlevel;
};

// The bonus rides on every die, the new one too: the best a level can show.
int bestdie(const Character& c, levelgroup group) { return hitdie(c, group).sides + hitpointbonus(c); }

// The lower of the level reached and the last level that still rolls a die: level 12 in a group
// with 9 dice levels gives 9.
int highestdie(const Character& c, levelgroup group) {
    return std::min<int>(c.*groupfields[group].maximum, hitdie(c, group).dicelevels);
}

void showdice(const Character& c, Screen& screen, LevelRange range) {
    const int highest = highestdie(c, range.group);
    screen.clear();
    screen.lines({groupscreens[range.group].heading, ""});
    screen.line("Level    Die Roll (d", hitdie(c, range.group).sides, c.racehpbonus || c.classhpbonus ? "+1" : "", ')');
    screen.line();
    for (int level = range.low; level <= std::min(range.high, highest); ++level) {
        screen.line("  ", padded(level), "      ", padded(dieroll(c, range.group, level)));
    }
    screen.line();
    screen.line(c.charpoints, " character points remain.  Two points per re-roll.");
    screen.lines({"  Re-rolling can only help.", ""});
    screen.write("Improve which die roll (", range.low, '-', highest, ", \"0\" exits)? ");
}

// The level whose die is to be rolled again, or 0. A die that no roll can beat is not sold.
int choosedie(const Character& c, Dialogue& ask, LevelRange range) {
    // With a d10 and a bonus of 2 the best is 12, so a die showing 12 is refused and one showing
    // 11 is accepted.
    const auto improvable = [&](int level) {
        return between(level, range.low, range.high) && dieroll(c, range.group, level) < bestdie(c, range.group);
    };
    const Question question{
        .low = 1, .high = highestdie(c, range.group), .accepts = improvable, .exit = 0, .onback = OnBack::AskAgain};
    return ask.choose(question, [&] { showdice(c, ask, range); }).value_or(0);
}

void reroll(Character& c, Dialogue& ask, levelgroup group, int level) {
    // Paid before the roll, and kept whether or not the roll helps.
    c.charpoints -= rerollprice;
    // Includes the bonus because the old die is compared with it included: 9 against 4 is a gain
    // of 5.
    const int roll = ask.dice.roll(hitdie(c, group).sides) + hitpointbonus(c);
    const int gain = roll - dieroll(c, group, level);
    ask.line();
    ask.line("Your reroll was a \"", roll, "\"...");
    // A worse or equal roll stops here with the totals untouched, so hit points can't fall.
    if (gain <= 0) return ask.line("  Sorry.");

    // With several classes the gain is shared out, so no figure is promised.
    const bool singleclass = groupscreens[group].singleclasses.has(c.charclass);
    ask.line("  Good.  This improves your hit points", singleclass ? concat(" by ", gain) : "");
    ask.line(groupscreens[group].levelwords, level, " to ", c.*groupfields[group].maximum, '.');
    // The totals are cumulative, so a gain at level 3 belongs to level 3 and all later ones. Going
    // on to `maxlevel` also covers levels not yet reached.
    for (int later = level; later <= maxlevel; ++later) (c.*groupfields[group].hitpoints)[later] += gain;
    rebuildhitpoints(c);
}

bool triesagain(const Character& c, Dialogue& ask) {
    if (c.charpoints >= rerollprice) {
        return ask.confirmtyped(
            [&] { ask.write("You have ", c.charpoints, " character points left.  Do you want to try again? (Y/N) "); });
    }
    // Too few points are left to ask, but the pause keeps the result readable before another
    // screen clears it.
    ask.line();
    ask.write("Press \"Enter\" to continue....");
    ask.readline();
    return false;
}

void rerollscreen(Character& c, Dialogue& ask, LevelRange range) {
    // Checked before the loop, whose body runs at least once. The second test drops a later class
    // that began after the last level with dice.
    if (c.charpoints < rerollprice || range.low > hitdie(c, range.group).dicelevels) return;
    do {
        const int level = choosedie(c, ask, range);
        if (level == 0) return;
        reroll(c, ask, range.group, level);
    } while (triesagain(c, ask));
}

struct GradeHitPoints {
    int dice, sides, plus;
    int low, high;  // what may be typed instead
};

constexpr ByCode<gradecode, GradeHitPoints> gradehitpoints{
    {.dice = 1, .sides = 6, .plus = 2, .low = 3, .high = 8},
    {.dice = 1, .sides = 8, .plus = 4, .low = 5, .high = 12},
    {.dice = 2, .sides = 6, .plus = 6, .low = 7, .high = 18},
};

bool typehitpoints(Character& c, Dialogue& ask, const GradeHitPoints& grade) {
    ask.line();
    ask.write("Enter correct hit points (", grade.low, '-', grade.high, "): ");
    ask.getnumber(grade.low, grade.high);
    // Cleared so that a request to go back ends here and is not taken up by a later screen. It
    // counts as no number, and the caller asks again.
    ask.goback = false;
    if (!ask.gotnumber || !between(ask.numbergot, grade.low, grade.high)) return false;
    c.hitpoints[1] = ask.numbergot;
    return true;
}

void confirmhitpoints(Character& c, Dialogue& ask) {
    const GradeHitPoints& grade = gradehitpoints[c.npcgrade];
    for (;;) {
        // Inside the loop, so a NonAdventurer gets a new roll each time round. Others are shown
        // the same hit points until accepted or replaced.
        if (c.charclass == classcode::NonAdventurer) {
            c.npchp = ask.dice.roll(grade.dice, grade.sides) + grade.plus;
            for (int row = 1; row <= c.toplevel; ++row) c.hitpoints[row] = c.npchp;
        }
        ask.clear();
        ask.write("Is ", c.hitpoints[1], " okay for hit points? (Y/N) ");
        const Reply reply = ask.typedyesno();
        if (reply == Reply::Yes || (reply == Reply::No && typehitpoints(c, ask, grade))) return;
    }
}

}  // namespace

void rerollhitpoints(Character& c, Dialogue& ask) {
    // The classes of a dual-classed character follow one another, so each gets only its own
    // levels: phases ending at 5 and 9 open 1 to 5 and then 6 to 9.
    if (isdualclassed(c)) {
        int reached = 0;
        for (const ClassPhase& phase : classphases(c)) {
            rerollscreen(c, ask, {.group = phasegroup(phase.charclass), .low = reached + 1, .high = phase.levels});
            reached = phase.levels;
        }
        return;
    }
    for (const levelgroup group : every<levelgroup>) {
        if (groupscreens[group].when(c)) rerollscreen(c, ask, {.group = group});
    }
    if (c.npcgrade != gradecode::NoGrade) confirmhitpoints(c, ask);
}

}  // namespace stargen::stage3
