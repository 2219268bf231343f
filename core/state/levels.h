#pragma once

#include "core/base/array.h"
#include "core/base/number.h"
#include "core/base/text.h"
#include "core/state/codes/classes.h"

namespace stargen {

inline constexpr int maxlevel = 30;
inline constexpr int maxlevelrows = 120;

// One item for each row of the level table.
template <class T>
using ByLevelRow = Array<T, 1, maxlevelrows>;
// The hit points of one group at each of its levels.
using HitPointRolls = Array<Integer, 0, maxlevel>;

constexpr ByLevelRow<ShortInt> unsetthac0s() {
    ByLevelRow<ShortInt> thac0s;
    std::fill_n(thac0s.begin(), maxlevel, 100);
    return thac0s;
}

struct Levels {
    Byte level = 1;  // the current row of the level table
    Byte levelchoices, toplevel;
    ByLevelRow<Text<11>> levelclass = ByLevelRow<Text<11>>::filledwith("-");
    ByLevelRow<LongInt> levelxp;
    ByLevelRow<ShortInt> levelthac0 = unsetthac0s();
    Array<Integer, 0, maxlevelrows> hitpoints;
    HitPointRolls fighterhp, priesthp, roguehp, wizardhp, psionichp;
    Byte racialhp, npchp;
    classcode hpclass{};
    bool dashlevels{};

    // By group. A character has a level in every group, also in those it does not belong to.
    Byte fighterlevel, roguelevel, wizardlevel, priestlevel, psioniclevel;
    Byte fightermax, roguemax, wizardmax, priestmax, psionicmax;
    Byte fighterxppct, priestxppct, psionicxppct, wizardxppct, roguexppct;

    bool operator==(const Levels&) const = default;
};

}  // namespace stargen
