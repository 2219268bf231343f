/*
 * Turns Muscle and Stamina into pounds by one shared scale, which is finer for an 18 with a
 * percentile.
 */
#include "core/rules/strength.h"

namespace stargen {
namespace {

constexpr Array<int, 1, 25> maxpresstable{3,   5,   10,  25,  40,  55,  70,  90,  100, 115,  125,  140, 155,
                                          170, 180, 195, 220, 255, 640, 700, 810, 970, 1130, 1440, 1750};

int pounds(int score, int percentile) {
    // An 18 without a percentile takes 255 from the table.
    if (score != 18 || !between(percentile, 1, 100)) return maxpresstable[score];
    if (percentile <= 50) return 280 + percentile / 2;
    if (percentile <= 75) return 254 + percentile;
    // Multiplies before the whole-number division: 80 gives 330 + 200 / 15 = 343.
    if (percentile <= 90) return 330 + (percentile - 76) * 50 / 15;
    return percentile <= 99 ? 380 + (percentile - 91) * 10 : 480;
}

}  // namespace

void maxpress(Character& c) { c.maxpresslb = pounds(c.muscle, c.estrmuscle); }

void weightallowance(Character& c) {
    if (c.stamina != 18) c.estrstamina = 0;
    if (c.muscle != 18) c.estrmuscle = 0;
    c.weightallow = pounds(c.stamina, c.estrstamina);
    // Only sets the flags; a higher Stamina later does not clear them.
    if (c.stamina <= 7) c.weaknoarmor = c.weaknoshield = true;
}

}  // namespace stargen
