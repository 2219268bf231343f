#pragma once

#include <vector>

#include "core/state/character.h"

namespace stargen {

// Where the character keeps what belongs to one group: `c.*groupfields[group].level`.
struct GroupFields {
    Flag member;
    Byte Character::*level, Character::*maximum, Character::*xppercent;
    HitPointRolls Character::*hitpoints;
};

inline constexpr ByCode<levelgroup, GroupFields> groupfields{
    {&Character::iswarrior, &Character::fighterlevel, &Character::fightermax, &Character::fighterxppct,
     &Character::fighterhp},
    {&Character::ispriest, &Character::priestlevel, &Character::priestmax, &Character::priestxppct,
     &Character::priesthp},
    {&Character::iswizard, &Character::wizardlevel, &Character::wizardmax, &Character::wizardxppct,
     &Character::wizardhp},
    {&Character::isrogue, &Character::roguelevel, &Character::roguemax, &Character::roguexppct, &Character::roguehp},
    {&Character::ispsionicist, &Character::psioniclevel, &Character::psionicmax, &Character::psionicxppct,
     &Character::psionichp},
};

// One class of a dual-class career.
struct ClassPhase {
    classcode charclass;
    int start;   // the levels spent in the phases before it
    int levels;  // the last phase has 30
};

inline bool isdualclassed(const Character& c) { return c.jawb1 != classcode::NoClass; }
// Empty unless the character is dual-classed.
std::vector<ClassPhase> classphases(const Character& c);
bool hasphase(const Character& c, const ClassSet& classes);
// The group in which the class of a dual-class phase advances.
levelgroup phasegroup(classcode phaseclass);
// The group of a single class, or those of a combination in the order of its name.
std::vector<levelgroup> classgroups(classcode charclass);
// By the class flags; a Tinker has none, but advances as a wizard.
bool belongsto(const Character& c, levelgroup group);

// The experience that a level of a group needs, less the reward for high prime requisites. A dual-class character
// names the class of the phase.
int experiencefor(const Character& c, levelgroup group, int level, classcode phaseclass = classcode::NoClass);

// Sets the five group levels for one row of the level table. A single-class or multi-class character gets a level
// in every group, its own or not. For a dual-class character the row is the character level, and the five maxima and
// `backstab` are rewritten as well.
void computelevels(Character& c, int row);

// The highest of the current levels in the character's own groups; in any group, for a class that belongs to none.
int highestlevel(const Character& c);

// Which class a dual-class character is advancing at a level and which are suspended, with the armour limits that
// follow. The limits are set and never cleared.
void currentclass(Character& c, int level);

}  // namespace stargen
