/*
 * Gives a character without psionics one chance at a wild talent, by setting odds from high
 * scores, level and race against a single roll.
 */
#include "stage2/body/wild_talent.h"

#include "core/rules/levels.h"

namespace stargen::stage2 {
namespace {

using enum classcode;

constexpr int wilddie = 94;

// Wisdom 17, Constitution 16, Intelligence 12 and level 5 give 1 + 2 + 1 + 0 + 1 = 5. Without full
// odds that becomes (5 + 1) / 2 = 3, rounded up so that it never reaches 0.
int wildodds(const Character& c) {
    int odds = 1;
    for (const int score : {c.wisdom, c.constitution, c.intelligence}) odds += std::max(score - 15, 0);

    const int level = std::max<int>({c.fighterlevel, c.priestlevel, c.wizardlevel, c.roguelevel});
    odds += level > 8 ? 2 : level > 4 ? 1 : 0;

    const bool fullodds = c.race == racecode::Human && oneof(c.charclass, {Fighter, Thief, Paladin, Ranger, Bard});
    return fullodds ? odds : (odds + 1) / 2;
}

}  // namespace

void wildtalentroll(Character& c, Dice& dice) {
    if (c.ispsionicist) return;
    if (c.allpsionic && !c.isnonplayer) c.haswildtalent = true;
    if (c.haswildtalent || hasphase(c, {Psionicist}) || c.nopsionics || c.wildtalenttrait) return;

    c.wildodds = wildodds(c);
    c.wildroll = dice.roll(wilddie);
    c.haswildtalent = c.wildodds >= c.wildroll;
}

}  // namespace stargen::stage2
