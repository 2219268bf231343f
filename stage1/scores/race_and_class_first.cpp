/*
 * Rolls scores to suit a chosen race and class, and writes them straight into the character.
 * raceclassfirstscores takes a Roller through race, groups and classes, lifts what is still too
 * low with applyfloors, and repeats until the user accepts. The race step overwrites the scores
 * and the later ones build on them, so it has to come first.
 */
#include "stage1/scores/race_and_class_first.h"

#include "stage1/classes/minimums.h"
#include "stage1/classes/schools.h"
#include "stage1/races/race_tables.h"

namespace stargen::stage1 {
namespace {

using enum abilitycode;

struct Roll {
    int dice, sides, plus;
};

class Roller {
public:
    Roller(Character& c, Dice& dice) : c_(c), dice_(dice), bonus_(racialmodifiers(c, c.race)) {}

    void rollforrace() {
        const AbilityLimits limits = abilitylimits(c_, c_.race);
        for (const abilitycode ability : every<abilitycode>) {
            // The floor is two above the racial minimum, and the roll can only raise it: with a
            // minimum of 6 the score is 8 unless 3d6 and the modifier beat that.
            score(ability) = limits[ability].minimum + 2;
            improve(ability, {3, 6, 0});
        }
        // Later Strength rolls add the number of "+" marks in place of the racial modifier, which
        // the loop above still needs.
        bonus_.strength = c_.strengthplus;
    }

    void rollforgroups() {
        // 1d6 + 12 gives 13 to 18, and 3d4 + 6 gives 9 to 18, before the bonus.
        if (c_.iswarrior) improve(Strength, c_.sex == sexcode::Male ? Roll{1, 6, 12} : Roll{3, 4, 6});
        if (c_.iswarrior && c_.sex == sexcode::Female) {
            // `plus` holds a die of its own, rolled for each ability, so the range is 10 to 18
            // before the bonus.
            for (const abilitycode ability : {Dexterity, Constitution}) improve(ability, {1, 6, dice_.roll(4) + 8});
        }
        if (c_.ispriest) improve(Wisdom, high);
        if (c_.isrogue) improve(Dexterity, high);
        if (c_.iswizard) improve(Intelligence, high);
    }

    void rollforclasses() {
        if (c_.ispaladin) {
            const Scores minimums = classminimums(classcode::Paladin);
            reach(Strength, minimums, high);
            reach(Constitution, minimums, {3, 4, 6});
            reach(Wisdom, minimums, {1, 8, 11});
            reach(Charisma, minimums, {1, 4, 14 - bonus_.charisma});  // the same roll for every race
        }
        if (c_.isranger) qualify(classcode::Ranger);
        if (c_.isbard) qualify(classcode::Bard);
        if (c_.isdruid) qualify(classcode::Druid);
        if (c_.ispsionicist) qualify(classcode::Psionicist);
    }

private:
    static constexpr Roll high{2, 4, 10};

    ShortInt& score(abilitycode ability) { return c_.*abilities[ability].score; }
    int result(abilitycode ability, Roll roll) {
        return dice_.roll(roll.dice, roll.sides) + roll.plus + bonus_[ability];
    }
    void improve(abilitycode ability, Roll roll) {
        score(ability) = std::max<int>(score(ability), result(ability, roll));
    }

    // Rolls anew until the minimum is reached. A campaign race whose penalty puts it out of reach gets it outright.
    void reach(abilitycode ability, const Scores& minimums, Roll roll) {
        if (minimums[ability] == 0) return;
        // Without this test the loop might not end. For a minimum of 17 and a modifier of -2,
        // `high` reaches only 2 * 4 + 10 - 2 = 16, so the score becomes 17 outright.
        const bool reachable = roll.dice * roll.sides + roll.plus + bonus_[ability] >= minimums[ability];
        while (score(ability) < minimums[ability])
            score(ability) = reachable ? result(ability, roll) : minimums[ability];
    }

    void qualify(classcode charclass) {
        for (const abilitycode ability : every<abilitycode>) reach(ability, classminimums(charclass), high);
    }

    Character& c_;
    Dice& dice_;
    Scores bonus_;  // added to every roll
};

void applyfloors(Character& c) {
    using enum classcode;
    constexpr ClassSet floored{ForceWizard,    Artificer, Crusader,  Monk,     Shaman,
                               SolamnicKnight, Avenger,   Anchorite, Arcanist, Gypsy};

    // Goes first because it can turn "+" marks into Strength. Strength 9 with two marks and a
    // floor of 12 becomes 11 and then 12; in the other order it would end at 14.
    abilityfloor(c);
    if (c.specialty != schoolcode::NoSpecialty) raisescores(c, schoolminimums(c.specialty));
    if (floored.has(c.charclass)) raisescores(c, classminimums(c.charclass));
    if (c.ravenloftraces == racerulecode::StrictRequirements) raisescores(c, ravenloftminimums(c.race));
}

bool statsokay(const Character& c, Dialogue& ask) {
    return ask.confirmtyped([&] {
        ask.clear();
        showstats(c, ask);
        ask.writeat(1, 15, "Are these stats okay? (Y/N) ");
    });
}

}  // namespace

void raceclassfirstscores(Character& c, Dialogue& ask) {
    do {
        // Made anew for each attempt, since rollforrace overwrites the Strength modifier.
        Roller roller(c, ask.dice);
        roller.rollforrace();
        roller.rollforgroups();
        roller.rollforclasses();
        applyfloors(c);
    } while (!statsokay(c, ask));
}

}  // namespace stargen::stage1
