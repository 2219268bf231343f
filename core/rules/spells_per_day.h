// How many spells a day each kind of caster has.
#pragma once

#include <string_view>

#include "core/state/character.h"

namespace stargen {

enum class castercode : std::uint8_t { Magician = 1, Cleric, Bard, Paladin, Knight, Ranger };
constexpr castercode lastcode(castercode) { return castercode::Ranger; }

struct Caster {
    std::string_view name;
    levelgroup group;  // whose level and maximum count
    int spelllevels;
    int bonusoffset;  // the entries of `dailybonus` that come before its own
    int bonuslevels;  // the spell levels at which it can have a daily-bonus spell
};

// A knight shares the paladin's daily-bonus spells.
inline constexpr ByCode<castercode, Caster> casters{
    {.name = "Magician", .group = levelgroup::Wizard, .spelllevels = 9, .bonusoffset = 0, .bonuslevels = 9},
    {.name = "Cleric", .group = levelgroup::Priest, .spelllevels = 7, .bonusoffset = 9, .bonuslevels = 7},
    {.name = "Bard", .group = levelgroup::Rogue, .spelllevels = 8, .bonusoffset = 16, .bonuslevels = 6},
    {.name = "Paladin", .group = levelgroup::Warrior, .spelllevels = 4, .bonusoffset = 22, .bonuslevels = 4},
    {.name = "Solamnic Knight", .group = levelgroup::Warrior, .spelllevels = 7, .bonusoffset = 22, .bonuslevels = 4},
    {.name = "Ranger", .group = levelgroup::Warrior, .spelllevels = 3, .bonusoffset = 26, .bonuslevels = 3},
};

// The entry of the character's own table, which follows the robe, the kind of chronomancer and the "Sooner" specials.
// Level 0 has no spells, and a level past the end of the table has those of its last row.
int tablespells(const Character& c, castercode caster, int level, int spelllevel);
// The highest spell level at which that table gives spells; 0 for none.
int highestspelllevel(const Character& c, castercode caster, int level);
// The level after which that table gives no more.
int lastspellrow(const Character& c, castercode caster);

// A priest's extra spells for high Intuition.
int wisdombonusspells(int intuition, int spelllevel);

constexpr int dailybonusslot(castercode caster, int spelllevel) { return casters[caster].bonusoffset + spelllevel; }
bool hasdailybonus(const Character& c, castercode caster, int spelllevel);

// The table's entry and, unless that is 0, the daily-bonus spell, a priest's spells for Intuition and a magician's
// "Bonus Spells". Whether the scores allow spells of this level at all is not tested.
int spellsperday(const Character& c, castercode caster, int level, int spelllevel);

}  // namespace stargen
