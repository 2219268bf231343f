#pragma once

#include "core/state/character.h"

namespace stargen {

inline constexpr Integer ThiefSkills::*everythiefskill[] = {
    &ThiefSkills::pickpockets,   &ThiefSkills::openlocks,     &ThiefSkills::findtraps,      &ThiefSkills::removetraps,
    &ThiefSkills::movesilently,  &ThiefSkills::hideinshadows, &ThiefSkills::detectnoise,    &ThiefSkills::climbwalls,
    &ThiefSkills::readlanguages, &ThiefSkills::detectmagic,   &ThiefSkills::detectillusion, &ThiefSkills::bribeofficial,
    &ThiefSkills::digtunnel,     &ThiefSkills::escapebonds,
};

// Each adds its adjustments to all fourteen skills, every time it runs.
void racethiefskills(Character& c);
void scorethiefskills(Character& c);

}  // namespace stargen
