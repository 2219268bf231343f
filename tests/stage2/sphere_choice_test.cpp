/*
 * Drives the choice of priest spheres with typed or random answers and checks which spheres end up
 * held and what they cost. A test sets up a character, hands a Rig its answers in the order the
 * questions will come, runs choosespheres, then reads the flags, the points left and the screens.
 * screens[i] is the picture on which answer i was given, so adding or removing an answer shifts
 * the later indexes.
 */
#include "core/rules/spheres.h"
#include "stage2/priests/spheres.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using namespace stage2;
using enum spherecode;

Character priest(int points, classcode charclass = classcode::Cleric) {
    Character c = makecharacter(racecode::Human, charclass);
    c.charpoints = points;
    return c;
}

// kind selects a SphereFlags member that itself points to a flag of Character, so one loop can
// read the priest, priestmajor or ranger column of the table.
SphereSet held(const Character& c, Flag SphereFlags::*kind) {
    SphereSet spheres;
    for (const spherecode sphere : every<spherecode>) {
        if (c.*(sphereflags[sphere].*kind)) spheres.add(sphere);
    }
    return spheres;
}

TEST(SphereChoice, APriestBuysUntilFewerThanThreePointsRemain) {
    Character c = priest(22);
    c.usetomeofmagic = c.concernwar = true;
    // Going back, Chaos and a sphere already held are refused.
    Rig rig{"x", "7", "30", "29", "20", "31"};
    choosespheres(c, rig.ask, SphereMode::Priest);

    expectfile("stage2/expected/sphere_table.txt", rig.screens[0].text());
    EXPECT_THAT(rig.screens[5].text(), Not(HasSubstr("Elemental")));
    // Healing and Air are held as major and Law as minor. Together they cost 20 of the 22 points,
    // and with 2 left the choice ends without a closing answer.
    EXPECT_EQ(held(c, &SphereFlags::priest), (SphereSet{Healing, Air, Law}));
    EXPECT_EQ(held(c, &SphereFlags::priestmajor), (SphereSet{Healing, Air}));
    EXPECT_EQ(c.charpoints, 2);
}

TEST(SphereChoice, AdviceThatIsTooLongEndsWithAWholeName) {
    Character c = priest(60);
    c.concernfreedom = true;
    Rig rig{"57"};
    choosespheres(c, rig.ask, SphereMode::Priest);
    EXPECT_EQ(rig.screens[0].row(22),
              "* Consider choosing major access to: All; Charm; Combat; Divination; Guardian; ");
}

TEST(SphereChoice, NothingIsSoldOnCredit) {
    Character c = priest(4);
    Rig rig{"2", "3", "1"};
    choosespheres(c, rig.ask, SphereMode::Priest);
    // All costs 3 of the 4 points; the two answers before it are refused and cost nothing.
    EXPECT_EQ(held(c, &SphereFlags::priest), SphereSet{All});
    EXPECT_EQ(c.charpoints, 1);
}

TEST(SphereChoice, APaladinSpendsABudgetOfHisOwn) {
    Character c = priest(7, classcode::Paladin);
    c.palaltspheres = true;
    Rig rig{"4", "17", "3", "57"};
    choosespheres(c, rig.ask, SphereMode::RangerOrPaladin);
    EXPECT_THAT(rig.screens.back().prompt, testing::StartsWith("5 character points remain."));
    EXPECT_EQ(held(c, &SphereFlags::ranger), (SphereSet{Elemental, Animal}));
    EXPECT_TRUE(held(c, &SphereFlags::priest).empty());
    // The purchases come off the separate budget, so the 7 character points stay whole and the
    // spheres land in the ranger flags.
    EXPECT_EQ(c.charpoints, 7);
}

TEST(SphereChoice, GodsAndEzraGrantFixedSpheres) {
    Rig rig;
    Character krynn = priest(30);
    krynn.krynncleric = krynn.godchemosh = true;
    choosespheres(krynn, rig.ask, SphereMode::Priest);
    EXPECT_EQ(held(krynn, &SphereFlags::priestmajor), (SphereSet{All, Astral, Combat, Necromantic, Plant}));
    EXPECT_TRUE(krynn.healingpriest && krynn.charpoints == 30);

    Character anchorite = priest(125, classcode::Anchorite);
    anchorite.alignment = aligncode::TrueNeutral;
    choosespheres(anchorite, rig.ask, SphereMode::Priest);
    // Taking the major spheres away from those held leaves the ones with minor access. The grants
    // cost 125 - 55 = 70 points here, while the Krynn priest above pays nothing.
    EXPECT_EQ(held(anchorite, &SphereFlags::priest) - held(anchorite, &SphereFlags::priestmajor),
              (SphereSet{Chaos, Law, Protection, Wards}));
    EXPECT_EQ(anchorite.charpoints, 55);
}

TEST(SphereChoice, ADoomguardNeverHealsOrCreates) {
    for (int seed = 0; seed < 10; ++seed) {
        Character c = priest(200);
        c.faction = factioncode::Doomguard;
        Rig rig(seed);
        rig.ask.autophase = true;
        choosespheres(c, rig.ask, SphereMode::Priest);
        EXPECT_FALSE(c.healingpriest || c.creationpriest || c.charpoints < 0);
    }
}

TEST(SphereChoice, OnlyAFreeBuildCanGoBack) {
    Character c = priest(20);
    c.spendanything = true;
    const Character before = c;
    Rig rig{"1", "x"};
    choosespheres(c, rig.ask, SphereMode::Priest);
    // A sphere was bought before the "x", so equality with the copy shows that going back restores
    // flags and points alike.
    EXPECT_TRUE(rig.ask.goback && c == before);
}

TEST(SphereChoice, ACareerKeepsTheSpheresOfAnEarlierClass) {
    Character c = makedualclass({{classcode::Magician, 3}, {classcode::Cleric, 30}});
    c.sunpriest = true;
    Rig rig{"57"};
    choosespheres(c, rig.ask, SphereMode::Priest);
    EXPECT_TRUE(c.sunpriest);
}

}  // namespace
}  // namespace stargen::test
