/*
 * Checks the purchase of bonus spells: which spell levels are offered, what they cost and which
 * slot of dailybonus records them. Classes share one array, each with its own stretch of slots, so
 * a right price in a wrong slot would give the spell to another class.
 */
#include "stage3/bonus_spells.h"

#include "core/screens/phase.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using enum classcode;
using stage3::dailybonusspells;

// One who has reached the same level in every group.
Character caster(classcode charclass, int level, int points, std::initializer_list<classcode> components = {}) {
    Character c = makecharacter(racecode::Human, charclass, components);
    c.fightermax = c.priestmax = c.wizardmax = c.roguemax = level;
    c.levelxp[1] = 10'000'000;
    c.charpoints = points;
    return c;
}

TEST(BonusSpells, TheOfferFollowsLevelAndPoints) {
    // A spell level costs five points times itself, so 12 points stop a magician at level 2 (10)
    // since level 3 would cost 15. The slot is the spell level plus an offset for the class: 0 for
    // wizards, 9 for Cleric, 16 for Bard, 22 for Paladin and 26 for Ranger.
    const struct {
        classcode charclass;
        int level, points;
        int highest, slot;
    } cases[] = {
        {Magician, 9, 4, 0, 0},    {Magician, 9, 12, 2, 2}, {Magician, 18, 99, 9, 9},
        {Runecaster, 9, 99, 0, 0}, {Cleric, 13, 99, 6, 15}, {Paladin, 8, 99, 0, 0},
        {Paladin, 11, 99, 2, 24},  {Ranger, 12, 99, 3, 29}, {Bard, 25, 100, 6, 22},
    };
    for (const auto& each : cases) {
        Character c = caster(each.charclass, each.level, each.points);
        Rig rig{concat(each.highest), "0"};
        dailybonusspells(c, rig.ask);
        EXPECT_EQ(c.charpoints, each.points - 5 * each.highest);
        ASSERT_EQ(rig.screens.empty(), each.highest == 0) << builtinclassnames[each.charclass];
        if (each.highest == 0) continue;
        EXPECT_THAT(rig.screens[0].prompt, HasSubstr(concat("(1-", each.highest, ',')));
        EXPECT_TRUE(c.dailybonus[each.slot]);
    }
}

TEST(BonusSpells, EachClassBuysItsOwnAndGoingBackUndoesAll) {
    Character c = caster(ClericMagician, 3, 30, {Cleric, Magician});
    // The cleric part buys level 2, and "x" on the magician's screen undoes it and starts over.
    // Each part then buys level 1 for 5 points, 30 - 10 = 20. The repeated "1" costs nothing, as
    // that row is already blank.
    Rig rig{"2", "0", "x", "1", "1", "0", "1", "0"};
    redoable(c, rig.ask, dailybonusspells);
    EXPECT_EQ(rig.screens[4].row(4), "");
    EXPECT_EQ(rig.screens[4].row(5), "2. Level Two  (costs 10 points)");
    EXPECT_EQ(c.charpoints, 20);
    EXPECT_TRUE(c.dailybonus[10] && c.dailybonus[1]);
    EXPECT_FALSE(c.dailybonus[11]);
}

}  // namespace
}  // namespace stargen::test
