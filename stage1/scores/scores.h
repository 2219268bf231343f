// The six ability scores as one value: as a requirement, as a modifier, and on the screen.
#pragma once

#include <string>
#include <string_view>

#include "core/screens/screen.h"
#include "core/state/character.h"

namespace stargen::stage1 {

struct Scores {
    int strength = 0, dexterity = 0, constitution = 0, intelligence = 0, wisdom = 0, charisma = 0;

    int& operator[](abilitycode ability);
    int operator[](abilitycode ability) const;
};

constexpr Scores allscores(int value) { return {value, value, value, value, value, value}; }

inline constexpr int lowestscore = 3;
inline constexpr Scores lowestscores = allscores(lowestscore);

struct Ability {
    ShortInt Character::*score;
    int Scores::*member;
    std::string_view name;
    std::string_view placedlabel;  // while scores are being placed or typed
    std::string_view summarylabel;
};

inline constexpr ByCode<abilitycode, Ability> abilities{
    {&Character::strength, &Scores::strength, "Strength", "Strength= ", "Strength:     "},
    {&Character::dexterity, &Scores::dexterity, "Dexterity", "Dexterity= ", "Dexterity:    "},
    {&Character::constitution, &Scores::constitution, "Constitution", "Constitution=", "Constitution: "},
    {&Character::intelligence, &Scores::intelligence, "Intelligence", "Intelligence=", "Intelligence: "},
    {&Character::wisdom, &Scores::wisdom, "Wisdom", "Wisdom= ", "Wisdom:       "},
    {&Character::charisma, &Scores::charisma, "Charisma", "Charisma= ", "Charisma:     "},
};

Scores scoresof(const Character& c);
void setscores(Character& c, const Scores& scores);
// No score passes 25, where the tables of the rules end.
void addscores(Character& c, const Scores& changes);
// Raises each score that is below its floor.
void raisescores(Character& c, const Scores& floors);

bool meets(const Scores& scores, const Scores& minimums);
bool meets(const Character& c, const Scores& minimums);

// No score stays below 3, and "+" marks become points of Strength while that leaves it below 18.
void abilityfloor(Character& c);

// The score in two columns; Strength has its "+" marks.
std::string scoretext(const Character& c, abilitycode ability);
// The block of scores on rows 3 to 8.
void showstats(const Character& c, Screen& screen);

}  // namespace stargen::stage1
