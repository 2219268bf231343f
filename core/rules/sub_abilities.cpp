/*
 * Derives a price deficit and a rating bonus from each sub-ability score.
 */
#include "core/rules/sub_abilities.h"

namespace stargen {
namespace {

int ratingbonus(int score) {
    if (between(score, 1, 7)) return score - 8;
    // Levels off at 5 from 18 up. A 7 gives -1, with a deficit of 2.
    if (between(score, 14, 25)) return std::min(score - 13, 5);
    return 0;
}

}  // namespace

SubAbilityMods subabilitymods(const Character& c) {
    SubAbilityMods mods;
    for (const subabilitycode code : every<subabilitycode>) {
        const int score = c.*subabilityscore[code];
        mods.subdeficit[code] = std::max(9 - score, 0);
        mods.subbonus[code] = ratingbonus(score);
    }
    return mods;
}

}  // namespace stargen
