/*
 * Checks figures worked out from finished scores: the damage text, the stamina factor and the body
 * weight. Each function is called directly on a character whose inputs are set by hand, so no
 * answers or dice take part.
 */
#include "stage3/finish/strength_values.h"
#include "stage3/finish/weight.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

TEST(DerivedValues, DamageAndLoadFollowTheHalvesOfStrength) {
    // Within 18 the factor rises by 0.02 for each percent: from 18/50 to 18/76 that is 26 * 0.02 =
    // 0.52, from 4 to 4.52.
    const std::tuple<int, int, std::string, double> cases[] = {
        {5, 0, "-1 (penalty) with hand-held weapons", 0.7}, {15, 0, "None", 1.5},
        {18, 50, "+3 when using a hand-held weapon", 4},    {18, 76, "+4 when using a hand-held weapon", 4.52},
        {25, 0, "+13 when using a hand-held weapon", 15},
    };
    for (const auto& [score, percentile, damage, factor] : cases) {
        Character c;
        c.muscle = c.stamina = score;
        c.estrmuscle = c.estrstamina = percentile;
        stage3::damageadjustment(c);
        stage3::abilityfactor(c);
        EXPECT_EQ(c.damagetext.view(), damage);
        EXPECT_DOUBLE_EQ(c.staminafactor, factor);
    }
}

// Muscle 12 presses 140 pounds.
TEST(DerivedValues, WeightComesFromTheBookOrFromTheBuild) {
    // The 70 is half of the 140 pounds pressed, and the 81 is the same for both builds at this
    // height. A Bariaur gets it without the option, with 500 added.
    const std::tuple<racecode, bool, int> cases[] = {
        {racecode::Human, false, 176},
        {racecode::Human, true, 70 + 81},
        {racecode::Bariaur, false, 70 + 81 + 500},
        {racecode::Ogre, false, 320 + 3 - 12},
    };
    for (const auto& [race, athlete, weight] : cases) {
        Character c = makecharacter(race, classcode::Fighter);
        c.height = 60;
        c.athleteweights = athlete;
        stage3::figureweight(c);
        EXPECT_EQ(c.weight, weight) << number(race);
    }

    Character typed = makecharacter(racecode::Human, classcode::Fighter);
    typed.weight = 222;
    // Without this flag the 222 would be replaced by a computed weight.
    typed.weightgiven = true;
    stage3::figureweight(typed);
    EXPECT_EQ(typed.weight, 222) << "a weight typed in at the last changes is kept";
}

}  // namespace
}  // namespace stargen::test
