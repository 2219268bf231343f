/*
 * Moves ability scores between a character and a Scores value, adjusts and compares them, and
 * shows them. The loops go through the `abilities` table, which pairs the members of both types,
 * so each score meets its own modifier or minimum.
 */
#include "stage1/scores/scores.h"

namespace stargen::stage1 {

int& Scores::operator[](abilitycode ability) { return this->*abilities[ability].member; }
int Scores::operator[](abilitycode ability) const { return this->*abilities[ability].member; }

Scores scoresof(const Character& c) {
    // The order has to be that of the members of Scores.
    return {c.strength, c.dexterity, c.constitution, c.intelligence, c.wisdom, c.charisma};
}

void setscores(Character& c, const Scores& scores) {
    for (const Ability& ability : abilities) c.*ability.score = scores.*ability.member;
}

void addscores(Character& c, const Scores& changes) {
    for (const Ability& ability : abilities) {
        // Only the top is capped. After a penalty, a caller that needs the lower limit has to call
        // raisescores as well.
        c.*ability.score = std::min(c.*ability.score + changes.*ability.member, highestscore);
    }
}

void raisescores(Character& c, const Scores& floors) {
    for (const Ability& ability : abilities) {
        c.*ability.score = std::max<int>(c.*ability.score, floors.*ability.member);
    }
}

bool meets(const Scores& scores, const Scores& minimums) {
    return std::ranges::all_of(
        abilities, [&](const Ability& ability) { return scores.*ability.member >= minimums.*ability.member; });
}

bool meets(const Character& c, const Scores& minimums) { return meets(scoresof(c), minimums); }

void abilityfloor(Character& c) {
    raisescores(c, lowestscores);
    // Strength 15 with two marks becomes 17 without marks. At 16 the sum would be 18, so the marks
    // stay, as do three or more at any Strength.
    if (c.strengthplus > 2 || c.strength + c.strengthplus >= 18) return;
    c.strength += c.strengthplus;
    c.strengthplus = 0;
}

std::string scoretext(const Character& c, abilitycode ability) {
    return padded(c.*abilities[ability].score) +
           (ability == abilitycode::Strength ? repeated("+", c.strengthplus) : "");
}

void showstats(const Character& c, Screen& screen) {
    // With this method the scores are rolled after the class is chosen, so there are none to show
    // yet.
    if (c.dicemethod == dicecode::RaceAndClassFirst && c.charclass == classcode::NoClass) {
        screen.writeat(1, 3, "You will get your");
        screen.writeat(1, 4, "statistics soon...");
        return;
    }
    for (const abilitycode ability : every<abilitycode>) {
        screen.writeat(1, 2 + number(ability), abilities[ability].name, ": ", scoretext(c, ability));
    }
}

}  // namespace stargen::stage1
