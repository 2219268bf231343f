/*
 * Checks the armor class that naturalac() gives to characters who differ in race, class, era and
 * restrictions. Each row of the table starts from a ready-made character, gets its era and flags,
 * and is computed and compared on its own.
 */
#include "core/rules/armor_class.h"

#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using enum classcode;
using enum racecode;

struct Case {
    Character c;
    int armorclass;
    std::vector<Flag> flags;
    milieucode milieu = milieucode::LateMedieval;
};

// The first class stops at level 3, and the rest of the total level goes to the second. A fighter
// turned magician has 2 at level 3, falls to the magician's 10 at level 6 (3 + 3), and regains 2
// at level 7, where 4 magician levels exceed the 3 fighter levels.
Character career(classcode first, classcode second, int level) {
    Character c = makedualclass({{first, 3}, {second, 30}});
    c.level = level;
    return c;
}

TEST(ArmorClass, IsTheBestThatRaceClassAndEraAllow) {
    const std::vector<Case> cases{
        {makecharacter(Human, Fighter), 2},
        {makecharacter(Human, Fighter), 3, {}, milieucode::RomanEra},
        {makecharacter(Human, Fighter), 5, {&Character::chainmailonly, &Character::noshield}},
        {makecharacter(Centaur, Fighter), 4, {}, milieucode::StoneAge},
        {makecharacter(Human, Thief), 8},
        {makecharacter(Human, Druid), 7},
        {makecharacter(Human, Magician), 10},
        {makecharacter(Human, Magician), 7, {&Character::armoredwizardleather, &Character::classnoarmor}},
        {makecharacter(Human, Magician), 7, {&Character::racetoughhide}},
        {career(Fighter, Magician, 3), 2},
        {career(Fighter, Magician, 6), 10},
        {career(Fighter, Magician, 7), 2},
        {career(Magician, Thief, 7), 8},
        {career(Magician, Ranger, 7), 7},
        {career(Magician, Cleric, 4), 8, {&Character::leatheronly, &Character::noshield}},
        {career(Magician, Cleric, 7), 2},
        {career(Magician, Cleric, 7), 5, {&Character::chainmailonly, &Character::noshield, &Character::weaknoshield}},
        {career(Magician, Cleric, 7), 9, {&Character::noarmor}},
    };
    // The row is taken by value, because the constant table cannot take the era and flags.
    for (int row = 0; Case test : cases) {
        test.c.milieu = test.milieu;
        for (const Flag flag : test.flags) test.c.*flag = true;
        naturalac(test.c);
        EXPECT_EQ(test.c.armorclass, test.armorclass) << "row " << row;
        ++row;
    }
}

}  // namespace
}  // namespace stargen::test
