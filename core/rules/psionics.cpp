/*
 * Chooses between an ordinary and an early table of levels for disciplines, attack modes and
 * defense modes, each by the character's own specials.
 */
#include "core/rules/psionics.h"

#include "core/rules/specials.h"

namespace stargen {

PsionicThresholds psionicthresholds(const Character& c) {
    // The early row is the ordinary one moved a slot later behind an extra 1: the third discipline
    // comes at 2, not 6.
    constexpr SlotLevels disciplines{1, 2, 6, 10, 14}, earlydisciplines{1, 1, 2, 6, 10};
    constexpr SlotLevels modes{1, 3, 5, 7, 9}, earlymodes{1, 1, 3, 5, 7};
    return {
        .disciplinelevels = c.psychicadept ? earlydisciplines : disciplines,
        .attacklevels = hasspecial(c, specialcode::KnowMoreAttackModes) ? earlymodes : modes,
        .defenselevels = c.psidefenseearly || hasspecial(c, specialcode::KnowMoreDefenseModes) ? earlymodes : modes,
    };
}

}  // namespace stargen
