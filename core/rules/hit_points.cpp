/*
 * Works out hit points in two stages. hitpointtables rolls a running total by level for each group
 * and stores it in the character; rebuildhitpoints then combines those totals into the rows of the
 * level table without touching the dice, so it can be repeated with the same result. The second
 * stage needs the totals, and for a character who is not dual-classed also the experience rows, to
 * be there already.
 */
#include "core/rules/hit_points.h"

#include <algorithm>

#include "core/base/bands.h"
#include "core/rules/levels.h"
#include "core/rules/specials.h"

namespace stargen {
namespace {

using enum racecode;

// Each pair is the highest score of a band and its value: a fitness of 16 gives 2, and 19 or 20
// gives 5.
constexpr Band<int> warriorfitnesshp[] = {{3, -2}, {6, -1}, {14, 0}, {15, 1}, {16, 2},
                                          {17, 3}, {18, 4}, {20, 5}, {23, 6}, {25, 7}};
constexpr Band<int> fitnesshp[] = {{3, -2}, {6, -1}, {14, 0}, {15, 1}, {25, 2}};

// The very fit roll again on anything lower.
constexpr Band<int> lowestroll[] = {{19, 1}, {20, 2}, {22, 3}, {25, 4}};

// Counted once, in the first level's total. A race that is not listed gets 0.
constexpr std::pair<RaceSet, int> racialhitpoints[] = {
    {{Firbolg}, 13}, {{Alaghi}, 9},       {{Minotaur, Voadkyn}, 6}, {{Verbeeg, Wemic}, 5}, {{Centaur, Giff, Ogre}, 4},
    {{Bugbear}, 3},  {{Flind, Gnoll}, 2},
};

int warriordie(const Character& c) {
    // The die of the undead comes from the character and takes precedence over the larger warrior
    // die.
    if (c.charclass == classcode::Undead) return c.undeadhitdie;
    return c.fighterhd12 || c.domain == domaincode::Cavitus ? 12 : 10;
}

// When several of these flags are set, the first in the order d6, d4, d10 decides.
int priestdie(const Character& c) { return c.priesthd6 ? 6 : c.priesthd4 ? 4 : c.priesthd10 ? 10 : 8; }
int wizarddie(const Character& c) { return c.wizardhd8 ? 8 : c.wizardhd6 ? 6 : 4; }
int psionicdie(const Character& c) { return hasspecial(c, specialcode::PsionicistHitDie8) ? 8 : 6; }

int rollhitdie(const Character& c, int sides, Dice& dice) {
    // The lowest roll is held to the size of the die, so the range cannot turn upside down. With a
    // fitness of 25 a four-sided die always gives 4.
    return dice.between(std::min(bandfor(lowestroll, c.fitness), sides), sides);
}

// Only one who belongs to no group has hit points before the first level.
int classlesshitpoints(const Character& c, Dice& dice) {
    const auto member = [&](const GroupFields& group) { return c.*group.member; };
    if (c.isbard || std::ranges::any_of(groupfields, member)) return 0;
    // The floor matters for low fitness: a roll of 2 with a fitness of 3 comes to 0 and is raised
    // to 1.
    return std::max(dice.random(6) + bandfor(warriorfitnesshp, c.fitness), 1);
}

// A player character starts with the most that the die can give.
HitPointRolls rollgroup(const Character& c, levelgroup group, int start, Dice& dice) {
    const HitDie die = hitdie(c, group);
    const int fitness = fitnessbonus(c, group);
    const int bought = hitpointbonus(c);

    HitPointRolls totals;
    totals[0] = start;
    // A nonplayer rolls and adds the start; a player character takes the full die without it. A
    // player's warrior with a d10 and a fitness of 16 has 12 before race and bought points.
    totals[1] = (c.isnonplayer ? start + rollhitdie(c, die.sides, dice) : die.sides) + fitness + c.racialhp + bought;
    for (int level = 2; level <= maxlevel; ++level) {
        // Past the dice levels the gain is fixed and fitness no longer counts: a warrior's tenth
        // level adds 3. A gain can be negative, since a roll of 1 with a fitness bonus of -2 takes
        // one point away; the floor comes only when the rows are made.
        const int gain = level <= die.dicelevels ? rollhitdie(c, die.sides, dice) + fitness : die.later;
        totals[level] = totals[level - 1] + gain + bought;
    }
    return totals;
}

// The mean of the class's groups at their current levels, and at least one hit point for each level.
int meanhitpoints(const Character& c) {
    const std::vector<levelgroup> groups = classgroups(c.charclass);
    int sum = 0, highest = 0;
    for (const levelgroup group : groups) {
        const int level = c.*groupfields[group].level;
        sum += (c.*groupfields[group].hitpoints)[level];
        highest = std::max(highest, level);
    }
    // With 38 points at level 5 in one group and 22 at level 6 in the other, the mean is 30. The
    // floor here would be 6, the higher level.
    return std::max(dividerounding(sum, static_cast<int>(groups.size())), highest);
}

// A new class adds hit points only at the levels that no earlier class has reached. The floor is the same.
void dualclasshitpoints(Character& c) {
    int total = 0, reached = 0;
    for (const ClassPhase& phase : classphases(c)) {
        const HitPointRolls& totals = c.*groupfields[phasegroup(phase.charclass)].hitpoints;
        for (int level = 1; level <= phase.levels; ++level) {
            // After three levels in a first class, levels 1 to 3 of the second add nothing and
            // level 4 adds the difference between its fourth and third totals. That level is
            // written to row 7, as the phase starts after row 3.
            if (level > reached) total += totals[level] - (level == 1 ? 0 : int{totals[level - 1]});
            c.hitpoints[phase.start + level] = std::max({total, reached, level});
        }
        // Raised only after the phase is done, so the levels of a phase are compared with earlier
        // phases and not with themselves.
        reached = std::max(reached, phase.levels);
    }
}

}  // namespace

// The psionicist leaves the switch and takes the return below it. The bonus flags can give
// priests, wizards and psionicists the warrior's fitness table; rogues keep the ordinary one.
HitDie hitdie(const Character& c, levelgroup group) {
    switch (group) {
        case levelgroup::Warrior: return {.sides = warriordie(c), .dicelevels = 9, .later = 3, .warriorfitness = true};
        case levelgroup::Priest:
            return {.sides = priestdie(c), .dicelevels = 9, .later = 2, .warriorfitness = c.strongfitpriest};
        case levelgroup::Wizard:
            return {.sides = wizarddie(c), .dicelevels = 10, .later = 1, .warriorfitness = c.warriorconbonus};
        case levelgroup::Rogue: return {.sides = 6, .dicelevels = 10, .later = 2, .warriorfitness = false};
        case levelgroup::Psionicist: break;
    }
    return {.sides = psionicdie(c), .dicelevels = 9, .later = 2, .warriorfitness = c.warriorconbonus};
}

int fitnessbonus(const Character& c, levelgroup group) {
    return hitdie(c, group).warriorfitness ? bandfor(warriorfitnesshp, c.fitness) : bandfor(fitnesshp, c.fitness);
}

int hitpointbonus(const Character& c) { return int{c.racehpbonus} + int{c.classhpbonus}; }

void hitpointtables(Character& c, Dice& dice) {
    // The bands end at 25, so a fitness outside 1 to 25 is replaced by constitution before
    // anything is looked up.
    if (!between(c.fitness, 1, 25)) c.fitness = c.constitution;
    c.racialhp = 0;
    for (const auto& [races, hitpoints] : racialhitpoints) {
        if (races.has(c.race)) c.racialhp = hitpoints;
    }
    // Rolled once and shared, so the five groups agree on the points held before the first level.
    const int start = classlesshitpoints(c, dice);
    for (const levelgroup group : every<levelgroup>) c.*groupfields[group].hitpoints = rollgroup(c, group, start, dice);
}

int dieroll(const Character& c, levelgroup group, int level) {
    const HitPointRolls& totals = c.*groupfields[group].hitpoints;
    // Undoes the sum of rollgroup, though bought points stay in the result. A player's Ogre
    // warrior with a d10 and a fitness of 16 has 10 + 2 + 4 = 16 at level 1, which gives back 10.
    // The level must be at least 1, because the total before it is read.
    return totals[level] - totals[level - 1] - fitnessbonus(c, group) - (level == 1 ? int{c.racialhp} : 0);
}

void rebuildhitpoints(Character& c) {
    if (isdualclassed(c)) return dualclasshitpoints(c);
    // computelevels overwrites the group levels, so it works on a copy. The copy also brings the
    // experience rows that it compares against, which is why levelchoices and levelxp must be
    // filled first.
    Character atrow = c;
    for (int row = 1; row <= c.levelchoices; ++row) {
        computelevels(atrow, row);
        c.hitpoints[row] = meanhitpoints(atrow);
    }
}

}  // namespace stargen
