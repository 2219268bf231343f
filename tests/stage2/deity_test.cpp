/*
 * Checks which areas of concern a priest is offered and what choosing among them leaves on the
 * character. Some tests ask offeredareas directly for the set, others run choosedeity with typed
 * answers and look at the screens, the concern labels and the proficiency flags. The three helpers
 * make a plain cleric, a member of a named sect and a Krynn priest, and the tests change single
 * fields from there. Several scripts refuse a first choice, to show that its grants go away with
 * it.
 */
#include "stage2/priests/deity.h"

#include "core/rules/concerns.h"
#include "stage2/priests/eligibility.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using namespace stage2;
using enum focuscode;
using testing::ElementsAre;

// The four alignment flags are derived from the same alignment, so they cannot contradict it. A
// test that changes the alignment later would have to set them again.
Character cleric(aligncode alignment = aligncode::LawfulGood) {
    Character c = makecharacter(racecode::Human, classcode::Cleric);
    c.alignment = alignment;
    c.isgood = goodalignments.has(alignment);
    c.isevil = evilalignments.has(alignment);
    c.islawful = lawfulalignments.has(alignment);
    c.ischaotic = chaoticalignments.has(alignment);
    return c;
}

Character sectpriest() {
    Character c = cleric();
    c.namedsects = true;
    return c;
}

Character krynnpriest(aligncode alignment) {
    Character c = cleric(alignment);
    c.milieu = milieucode::Dragonlance;
    return c;
}

TEST(AreasOfConcern, TheFirstRuleThatDecidesHolds) {
    // Every case starts from a fresh cleric. The change is a plain function pointer, so the
    // lambdas passed here cannot capture anything.
    const auto offered = [](aligncode alignment, void (*change)(Character&)) {
        Character c = cleric(alignment);
        change(c);
        return offeredareas(c, true);
    };
    using enum aligncode;
    EXPECT_EQ(offered(ChaoticEvil, [](Character& c) { c.domain = domaincode::Kalidnay; }),
              (FocusSet{Earth, Fire, FreshWater, Wind}));
    EXPECT_EQ(offered(LawfulGood, [](Character& c) { c.faction = factioncode::Merkhants; }),
              (FocusSet{Commerce, Greed, Wealth}));
    EXPECT_EQ(offered(LawfulEvil, [](Character& c) { c.ismonk = true; }),
              (FocusSet{Bigotry, Cruelty, Death, Ignorance, Magic}));
    EXPECT_EQ(offered(TrueNeutral, [](Character& c) { c.charclass = classcode::Anchorite; }),
              (FocusSet{Generic, Cities, Guardianship, Healing}));
    // A dwarf's Earth and Metalworking join the ranger's areas; Freedom and Art do not suit his alignment.
    EXPECT_EQ(
        offered(TrueNeutral,
                [](Character& c) {
                    c.isranger = true;
                    c.racecopy = racecode::Dwarf;
                }),
        (FocusSet{Animals, Earth, Fishing, Guardianship, Hunting, Metalworking, Nature, Oceans, Strength, Wilderness}));
    EXPECT_EQ(offered(NeutralGood,
                      [](Character& c) {
                          c.racecopy = racecode::Elf;
                          c.packagechoice = schoolcode::Invoker;
                      }),
              (FocusSet{Magic, War}));
}

TEST(AreasOfConcern, NamedSectsIgnoreScoresAndBindTheKindOfPriestOnce) {
    Character c = cleric();
    c.strength = 11;
    // Strength 11 is too low for War to be offered, until namedsects sets the scores aside.
    EXPECT_FALSE(offeredareas(c, true).has(War));
    c.namedsects = c.iscrusader = true;
    EXPECT_TRUE(offeredareas(c, true).has(War));
    // With the same crusader, the second argument alone decides about Healing: true applies the
    // limits of his kind of priest and false lifts them.
    EXPECT_FALSE(offeredareas(c, true).has(Healing));
    EXPECT_TRUE(offeredareas(c, false).has(Healing));
}

TEST(Deity, AFocusIsNumberedAlphabeticallyAndConfirmed) {
    Character c = cleric();
    c.naturecleric = true;
    c.racecopy = racecode::Dwarf;
    c.sex = sexcode::Female;
    // The "x" and the 12 are both refused, since the list ends at 11. Then 2 is Animals, turned
    // down with "n", and 4 is Fire, where "maybe" only repeats the question.
    Rig rig{"x", "12", "2", "n", "4", "maybe", "y"};
    choosedeity(c, rig.ask);

    EXPECT_EQ(rig.screens[0].row(1), "Choose Focus for Nature Priestess:");
    // Entry k stands on row k + 2, so 3 is on row 5 and 11 on row 13. The star marks a favorite of
    // the dwarf.
    EXPECT_EQ(rig.screens[0].row(5), "  *3. Earth");
    EXPECT_EQ(rig.screens[0].row(13), "  11. Wind");
    EXPECT_EQ(rig.screens[0].at(41, 23), "* Dwarf favorite");
    EXPECT_THAT(rig.screens[3].text(), HasSubstr("Clerics of Animals get free proficiency in Animal Handling.\n"
                                                 "  They also can buy fighter proficiencies cheap.\n"));
    EXPECT_EQ(c.focuscopy, Fire);
    EXPECT_THAT(concernlabels(c), ElementsAre("Fire"));
    EXPECT_EQ(c.sectfreeprof, profcode::FireBuilding);
    // Animals would have brought the cheap fighter proficiencies, so their absence shows that the
    // refused focus left nothing behind. The "x" must not leave goback set either.
    EXPECT_TRUE(c.sectwizardprofs && !c.sectfighterprofs && !rig.ask.goback);
}

TEST(Deity, APaladinChoosesADevotion) {
    Character c = makecharacter(racecode::Human, classcode::Paladin);
    c.isgood = c.islawful = true;
    Rig rig{"7", "y"};
    choosedeity(c, rig.ask);
    // The good areas come before the paladin's own list, which would drop Art.
    EXPECT_EQ(rig.screens[0].row(1), "Choose Special Devotion:");
    // A column holds 18 entries, which puts 20 beside 2.
    EXPECT_EQ(rig.screens[0].row(4), "   2. Art             20. Missions");
    EXPECT_THAT(rig.screens[0].text(), Not(testing::AnyOf(HasSubstr("Hate"), HasSubstr("Wind"))));
    EXPECT_TRUE(c.focus == Dawn && c.concerndawn);
}

TEST(Deity, AKeptFocusBringsItsGrants) {
    Character c = cleric();
    // A focus already in focuscopy is offered for keeping, and one "Y" settles it. The grants
    // still have to be given then.
    c.focuscopy = War;
    Rig rig{"Y"};
    choosedeity(c, rig.ask);
    EXPECT_TRUE(c.focus == War && c.concernwar && c.sectfighterprofs);
}

TEST(Deity, AChronomancerPriestServesTimeUnasked) {
    Character c = cleric();
    c.chronokind = chronocode::ChronomancerPriest;
    c.focus = Time;
    // The rig has no answers, so the focus must come from the field set above and be copied to
    // focuscopy without a question.
    Rig rig;
    choosedeity(c, rig.ask);
    EXPECT_TRUE(c.focuscopy == Time && c.concerntime);
}

TEST(Deity, ASectWithOneAreaGetsGenericFree) {
    Character c = sectpriest();
    // The first 73 is refused because DONE is not offered before an area is chosen. After 42 for
    // Madness, a second 42 is refused as taken, and now 73 ends the picks. An empty name and "@"
    // are refused before "The Calm" is accepted.
    Rig rig{"73", "42", "42", "73", "", "@", "The Calm", "y"};
    choosedeity(c, rig.ask);
    EXPECT_THAT(rig.screens[0].text(), Not(HasSubstr("DONE")));
    EXPECT_EQ(rig.screens[0].at(42, 8).substr(0, 12), " 42. Madness");
    EXPECT_EQ(rig.screens[2].row(1), "Choose up to 3 more areas of concern for your sect:");
    EXPECT_THAT(rig.screens[2].text(), Not(HasSubstr("Madness")));
    EXPECT_EQ(rig.screens.back().row(2), "  Generic (free)  Sanity  Madness");
    EXPECT_TRUE(c.focusname == "The Calm" && c.offworldclergy && c.focus == Generic);
}

TEST(Deity, ASectKeepsTheCheapProficienciesOfAllItsAreasAndNoneOfARejectedOne) {
    Character c = sectpriest();
    c.charpoints = 50;
    // The first sect takes Commerce alone and is turned down. The second takes four areas, which
    // is the limit, so no 73 comes before its name.
    Rig rig{"13", "73", "First", "n", "68", "43", "31", "53", "Second", "Y"};
    choosedeity(c, rig.ask);
    // The labels come in alphabetical order, although War was picked first.
    EXPECT_THAT(concernlabels(c), ElementsAre("Healing", "Magic", "Peace", "War"));
    EXPECT_TRUE(c.sectfighterprofs && c.sectwizardprofs && !c.sectthiefprofs);
    EXPECT_EQ(c.charpoints, 50);
}

TEST(Deity, AnEmptyListEndsThePicksOrOffersGeneric) {
    Character merchant = sectpriest();
    merchant.faction = factioncode::Merkhants;
    // The numbers stay those of the full list even when only three areas are offered. The third
    // pick empties the list, and the name is asked for without a 73.
    Rig rig{"13", "28", "69", "Guild", "y"};
    choosedeity(merchant, rig.ask);
    EXPECT_THAT(concernlabels(merchant), ElementsAre("Commerce", "Greed", "Wealth"));

    Character elf = cleric(aligncode::NeutralEvil);
    elf.racecopy = racecode::Elf;
    elf.packagechoice = schoolcode::Abjurer;
    elf.intelligence = 9;
    // When the rules leave no area at all, the set holds Generic instead of being empty.
    EXPECT_EQ(offeredareas(elf, true), FocusSet{Generic});
}

TEST(Deity, AKrynnPriestWhoChoosesAgainHasOnlyTheNewGod) {
    Character c = krynnpriest(aligncode::LawfulGood);
    // The 9 is refused and the list shown again, then 3 chooses the first god. The 5 waits for the
    // second call below.
    Rig rig{"9", "3", "5"};
    choosedeity(c, rig.ask);
    EXPECT_EQ(rig.screens[1].row(3), "3. Ministers of Kiri-Jolith (strength, war)");
    EXPECT_TRUE(c.godkirijolith && c.canturnundead && c.sectfighterprofs);

    // The same character goes in again with the first god's flags still set, so choosedeity must
    // clear them before it gives the new grants.
    choosedeity(c, rig.ask);
    EXPECT_TRUE(c.godhabbakuk && c.krynncleric && c.bowallowed && c.weaponallowance);
    EXPECT_FALSE(c.godkirijolith || c.canturnundead || c.sectfighterprofs);
    EXPECT_THAT(concernlabels(c), ElementsAre("Animals", "Oceans"));
}

TEST(Deity, RandomAnswersAlwaysEndWithAChoice) {
    // Every 18 seeds pair each of the nine alignments with and without named sects, and the 54
    // seeds reach each faction number from 0 to 24 at least twice.
    for (int seed = 0; seed < 54; ++seed) {
        Character c = cleric(codeof<aligncode>(1 + seed % 9));
        c.namedsects = seed % 2 == 0;
        c.milieu = seed % 3 == 0 ? milieucode::Dragonlance : milieucode::Planescape;
        c.faction = codeof<factioncode>(seed % 25);
        c.isranger = seed % 5 == 0;
        Rig rig(seed);
        rig.ask.autoall = true;
        rig.player = [](const Picture&) { return "y"; };
        choosedeity(c, rig.ask);
        EXPECT_FALSE(concernlabels(c).empty()) << seed;
    }
}

}  // namespace
}  // namespace stargen::test
