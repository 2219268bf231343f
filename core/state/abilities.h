#pragma once

#include "core/base/number.h"
#include "core/state/codes/person.h"

namespace stargen {

// Where the tables of the rules end.
inline constexpr int highestscore = 25;

// The six scores, their twelve halves, and what follows from Strength.
struct Abilities {
    dicecode dicemethod{};
    ShortInt strength, intelligence, wisdom, dexterity, constitution, charisma;
    ShortInt muscle, stamina, aim, balance, health, fitness, reason, knowledge, intuition, willpower, leadership;
    ShortInt appearance;
    ShortInt splitcap1, splitcap2;

    bool exceptionalstrength{};
    Byte strengthplus;                           // steps beyond 18, shown as "+" marks
    Byte estrstrength, estrmuscle, estrstamina;  // percentiles after 18: 0 none, 100 for "00"
    Integer maxpresslb, weightallow;
    double staminafactor{};

    bool operator==(const Abilities&) const = default;
};

}  // namespace stargen
