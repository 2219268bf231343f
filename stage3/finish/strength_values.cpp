/*
 * Turns Stamina into a load factor and Muscle into a line about damage, letting a percentile
 * refine the plain score.
 */
#include "stage3/finish/strength_values.h"

#include "core/base/bands.h"

namespace stargen::stage3 {
namespace {

// Starts at a score of 3, so 10 gives 1.0.
constexpr Array<double, 3, 25> loadfactors{0.25, 0.5,  0.7, 0.8, 0.85, 0.9, 0.95, 1.0, 1.1,  1.2,  1.3, 1.4,
                                           1.5,  1.75, 2.0, 3.0, 6.0,  7.0, 8.0,  9.0, 10.0, 12.0, 15.0};

constexpr Array<int, 16, 25> damagebymuscle{1, 1, 2, 7, 8, 9, 10, 11, 12, 13};
constexpr Band<int> damagebypercentile[] = {{75, 3}, {90, 4}, {99, 5}, {100, 6}};

std::string damagebonus(int bonus) { return concat('+', bonus, " when using a hand-held weapon"); }

}  // namespace

void abilityfactor(Character& c) {
    if (between(c.stamina, 3, 25)) c.staminafactor = loadfactors[c.stamina];
    // Fills the step between 18 (3.0) and 19 (6.0): a percentile of 50 gives 4.0.
    if (c.estrstamina > 0 && !between(c.stamina, 19, 25)) c.staminafactor = 3 + c.estrstamina / 50.0;
}

void damageadjustment(Character& c) {
    // Tested first, or Muscle 18 with a percentile would get the plain 2.
    if (between(c.estrmuscle, 1, 100)) {
        c.damagetext = damagebonus(bandfor(damagebypercentile, c.estrmuscle));
    } else if (between(c.muscle, 16, 25)) {
        c.damagetext = damagebonus(damagebymuscle[c.muscle]);
    } else {
        c.damagetext = between(c.muscle, 3, 5) ? "-1 (penalty) with hand-held weapons" : "None";
    }
}

}  // namespace stargen::stage3
