// What each race asks of the scores, and what it does to them.
#pragma once

#include "stage1/scores/scores.h"

namespace stargen::stage1 {

inline constexpr RaceSet krynnraces = RaceSet::range(racecode::SilvanestiElf, racecode::TinkerGnome);

// A Bariaur's limits are narrower once the character has a sex.
AbilityLimits abilitylimits(const Character& c, racecode race);

// What the strict rule of a Ravenloft campaign asks instead.
Scores ravenloftminimums(racecode race);

// The modifiers that final scores are taken to hold already, and that rolls made after the choice of race get. They
// depend on the character's element or animal, if one is chosen.
Scores racialmodifiers(const Character& c, racecode race);

// Changes the scores for the character's race, and sets the flags that go with that.
void applyracialadjustment(Character& c);

}  // namespace stargen::stage1
