// Each group keeps its running total of hit points by level; the rows of the level table are made from those.
#pragma once

#include "core/base/dice.h"
#include "core/state/character.h"

namespace stargen {

// How the character gains hit points in one group.
struct HitDie {
    int sides;
    int dicelevels;       // the levels that roll it
    int later;            // what each level after those adds
    bool warriorfitness;  // Fitness counts as it does for a warrior
};

HitDie hitdie(const Character& c, levelgroup group);

// What Fitness adds to each of the group's dice.
int fitnessbonus(const Character& c, levelgroup group);

// What a bought Hit Point Bonus adds to every level of every group.
int hitpointbonus(const Character& c);

// Rolls the totals of all five groups for every level, and sets `racialhp`.
void hitpointtables(Character& c, Dice& dice);

// What a level added to the group's total, apart from Fitness and race.
int dieroll(const Character& c, levelgroup group, int level);

// Fills `hitpoints` for every row of the level table. The group levels stay as they are.
void rebuildhitpoints(Character& c);

}  // namespace stargen
