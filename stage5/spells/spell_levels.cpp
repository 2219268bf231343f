#include "stage5/spells/spell_levels.h"

#include <algorithm>

#include "core/base/bands.h"
#include "core/rules/level_limits.h"
#include "core/rules/levels.h"

namespace stargen::stage5 {
namespace {

using enum castercode;

// The last spell level listed, by the highest level open to the character. One who has bought a priest's or a
// wizard's spells while that group is closed to the race gets every list.
constexpr Band<int> wizardcaps[] = {{0, 9},  {2, 1},  {4, 2},  {6, 3},  {8, 4},
                                    {11, 5}, {13, 6}, {15, 7}, {17, 8}, {30, 9}};
constexpr Band<int> clericcaps[] = {{0, 7}, {2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 5}, {13, 6}, {30, 7}};
constexpr Band<int> bardcaps[] = {{0, 8}, {3, 1}, {6, 2}, {9, 3}, {12, 4}, {15, 5}, {20, 6}, {28, 7}, {30, 8}};
constexpr Band<int> paladincaps[] = {{8, 0}, {10, 1}, {12, 2}, {14, 3}, {30, 4}};
constexpr Band<int> rangercaps[] = {{7, 0}, {9, 1}, {11, 2}, {30, 3}};

int levelcap(castercode caster, int toplevel) {
    switch (caster) {
        case Magician: return bandfor(wizardcaps, toplevel);
        case Cleric: return bandfor(clericcaps, toplevel);
        case Bard: return bandfor(bardcaps, toplevel);
        case Paladin: return bandfor(paladincaps, toplevel);
        case Ranger: return bandfor(rangercaps, toplevel);
        case Knight: break;
    }
    return casters[Knight].spelllevels;
}

// A cleric needs Wisdom 17 for the sixth level and 18 for the seventh. From the fifth level on, a wizard spell takes
// a Reason of twice its level.
bool scoresallow(const Character& c, castercode caster, int spelllevel) {
    if (caster == Cleric) return spelllevel < 6 || c.wisdom >= 11 + spelllevel;
    if (caster == Magician || caster == Bard) return spelllevel < 5 || c.reason >= 2 * spelllevel;
    return true;
}

}  // namespace

// A robe or a "Sooner" special may bring a spell level within reach that the standard table would not.
int lastlistedlevel(const Character& c, castercode caster) {
    const int toplevel = toplevelof(c, casters[caster].group);
    return std::max(levelcap(caster, toplevel), highestspelllevel(c, caster, toplevel));
}

int dailyspells(const Character& c, castercode caster, int spelllevel) {
    if (!scoresallow(c, caster, spelllevel)) return 0;
    const int count = spellsperday(c, caster, c.*groupfields[casters[caster].group].level, spelllevel);
    const bool bardbonus = caster == Bard && (c.bonusspellsoneschool || c.bonusspellsanymage);
    return count > 0 && bardbonus ? count + 1 : count;
}

}  // namespace stargen::stage5
