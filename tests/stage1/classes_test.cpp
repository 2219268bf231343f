/*
 * Checks the class menu, the choice of a school and the planning of dual classes. Some tests ask
 * classavailability or dualclassavailability directly what a character may take; the rest queue
 * answers in a Rig, run the menus through withclass or planned, and look at the character returned
 * and the screens recorded. Those screens pile up in the Rig in the order of the answers, so an
 * index into them depends on the answers given before.
 */
#include "stage1/classes/availability.h"
#include "stage1/classes/class_menu.h"
#include "stage1/classes/dual_class.h"
#include "stage1/classes/schools.h"
#include "tests/stage1/script.h"

namespace stargen::test {
namespace {

using namespace stage1;
using enum classcode;
using enum racecode;

using Preparation = void (*)(Character&);

// Goes through the classes in the order of the enumeration, so two sets with the same members give
// the same text in whatever order a test lists them. An empty set gives an empty text.
std::string namesof(const ClassSet& classes) {
    std::string names;
    for (const classcode charclass : every<classcode>) {
        if (classes.has(charclass)) names += concat(builtinclassnames[charclass], ' ');
    }
    return names;
}

// Works on a copy and returns it, so one prepared character can serve several runs. The answers
// must be queued before the menu starts, since the menu reads them as it goes.
Character withclass(Character c, Rig& rig, const Lines& answers) {
    script(rig, answers);
    chooseclass(c, rig.ask);
    return c;
}

// With 18 in every score no class is shut out for a low one, so what is missing from the offer is
// due to race, campaign or options.
Character gifted(racecode race) {
    Character c = rolled(allscores(18), race);
    c.multispecialist = c.usespellsmagic = true;
    return c;
}

TEST(Classes, RaceScoresOriginAndCampaignDecideTheOffer) {
    struct Case {
        racecode race;
        Scores scores;
        Preparation prepare;
        ClassSet offered;
    };
    const Preparation plain = [](Character&) {};
    const Preparation krynn = [](Character& c) { c.milieu = milieucode::Dragonlance; };
    const Scores high = allscores(18);
    // The fourth score is intelligence. The first row has 8 there, one short of the 9 a wizard
    // needs, so no wizard is offered. The second has 12 there but 8 in strength, dexterity and
    // wisdom, which leaves wizards alone.
    const Case cases[] = {
        {Human, {9, 9, 9, 8, 9, 9}, plain, {Fighter, Cleric, Thief}},
        {Human,
         {8, 8, 8, 12, 8, 13},
         plain,
         {Magician, IceWizard, FireWizard, AirWizard, EarthWizard, WaterWizard, SongWizard}},
        {Halfling,
         high,
         plain,
         {Fighter, Cleric, Thief, Psionicist, FighterCleric, FighterThief, ClericThief, FighterPsionicist,
          ThiefPsionicist, ClericPsionicist}},
        {Ogre, high, [](Character& c) { c.nopsionics = true; }, {Fighter, Cleric, Druid, FighterCleric}},
        {Elf,
         high,
         [](Character& c) { c.beginner = c.undeadpcs = c.isnonplayer = true; },
         {Fighter, Cleric, Magician, Thief, Ranger, FighterCleric, FighterMagician, FighterThief, Undead,
          NonAdventurer}},
        {RogueModron, high, plain, {Fighter, Magician}},
        {Genasi,
         high,
         [](Character& c) { c.elementkind = elementcode::Fire; },
         {Fighter, Cleric, Magician, FireWizard}},
        {Bariaur, allscores(9), plain, {}},
        {Minotaur, {14, 9, 12, 9, 13, 5}, krynn, {Fighter, Cleric, Magician, Paladin, FighterCleric, FighterMagician}},
        {HalfElf, allscores(12), krynn, {Fighter, Cleric, Magician, Thief, FighterThief, SolamnicKnight}},
        {TinkerGnome, high, krynn, {Fighter, Cleric, Thief, Tinker}},
        {Human, high, [](Character& c) { c.domain = domaincode::Sebuan; }, {Fighter, Ranger}},
        {Human, {12, 12, 12, 8, 12, 12}, [](Character& c) { c.heritage = heritagecode::Corvara; }, {Fighter, Thief}},
    };
    for (const Case& each : cases) {
        Character c = rolled(each.scores, each.race);
        each.prepare(c);
        EXPECT_EQ(namesof(classavailability(c)), namesof(each.offered)) << builtinracenames[each.race];
    }
}

TEST(Classes, TheListHasOneTwoOrThreeColumns) {
    Character beginner = rolled({14, 10, 12, 12, 9, 12});
    beginner.beginner = true;
    Character campaign = gifted(Campaign1);
    campaign.racename[Campaign1] = "Troll";
    campaign.racemaxlevel[Campaign1].fill(10);
    Rig rig;
    // Each character answers x once and so leaves one screen, which makes the indexes 0 to 3 below
    // match the order of this list.
    for (const Character& c : {beginner, gifted(Human), gifted(Tiefling), campaign}) withclass(c, rig, {"x"});
    expectfile("stage1/expected/classes.txt", screensat(rig, {0, 1, 2, 3}));
}

TEST(Classes, ThePromptGoesBelowAListThatReachesIt) {
    Rig rig;
    Character c = rolled({15, 16, 16, 16, 12, 16});
    c.isnonplayer = true;
    withclass(c, rig, {"x"});
    // The list reaches row 22 here, so the prompt is expected in row 23.
    ASSERT_THAT(rig.screens[0].row(22), HasSubstr("22. Wild Mage"));
    EXPECT_EQ(rig.screens[0].at(30, 23), "Enter your choice: ");

    withclass(gifted(Elf), rig, {"@Cleric-Magician", "y", "0"});
    // The first run left screen 0, so this run's three answers belong to screens 1 to 3, and
    // screen 3 is the list of schools that the 0 answers.
    EXPECT_EQ(rig.screens[3].row(20), "20. Force Wizard");
    EXPECT_THAT(rig.screens[3].row(23), HasSubstr("to remain a generalist"));
}

TEST(Classes, TheChoiceSetsFlagsSpecialtyAndName) {
    // A flag in neither list is not checked, so a row names just the flags that matter to its
    // class. An empty pair of braces as specialty is the enumeration's zero value.
    struct Case {
        racecode race;
        Lines answers;
        std::string name;
        schoolcode specialty;
        std::vector<Flag> set, clear;
    };
    using C = Character;
    // The last row turns the Chronomancer down and takes Fighter instead, which shows that the
    // flags of the refused class do not stay behind.
    const Case cases[] = {
        {Halfling,
         {"@Fighter-Thief"},
         "Fighter-Thief",
         {},
         {&C::isfighter, &C::isthief, &C::classleatheronly},
         {&C::exceptionalstrength}},
        {HalfElf,
         {"@Ranger-Bard"},
         "Ranger-Bard",
         {},
         {&C::isranger, &C::isbard, &C::classnoarmor, &C::exceptionalstrength},
         {&C::isfighter, &C::isthief, &C::classleatheronly}},
        {Human, {"@Crusader"}, "Crusader", {}, {&C::ispriest, &C::iscrusader}, {&C::iswarrior}},
        {Elf, {"@Fighter-Magician", "n"}, "Fighter-Magician", {}, {&C::ismagician}, {}},
        {Elf,
         {"@Magician-Thief", "y", "12", "1"},
         "Abjurer-Thief",
         schoolcode::Abjurer,
         {&C::iswizard},
         {&C::ismagician}},
        {Githyanki, {"@Fighter-Invoker"}, "Fighter-Invoker", schoolcode::Invoker, {}, {}},
        {Gnome, {"@Illusionist-Psionicist"}, "Illusionist-Psionicist", schoolcode::Illusionist, {&C::ispsionicist}, {}},
        {Gnome, {"@Alchemist", "5"}, "Alchemist-Psionicist", schoolcode::Alchemist, {&C::ispsionicist}, {}},
        {Human,
         {"@Chronomancer", "y", "", "y", "5", "3"},
         "Temporal Raider",
         {},
         {&C::classnoshield},
         {&C::ismagician}},
        {Human, {"@Chronomancer", "y", "4"}, "Chronomancer Priest", {}, {&C::ispriest, &C::iswizard}, {&C::ismagician}},
        {Human, {"@Chronomancer", "n", "@Fighter"}, "Fighter", {}, {}, {&C::iswizard, &C::classnoarmor}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Character c = gifted(each.race);
        c.gnomekin = each.race == Gnome;
        Rig rig;
        c = withclass(c, rig, each.answers);
        EXPECT_EQ(c.classname[c.charclass].view(), each.name);
        EXPECT_EQ(c.specialty, each.specialty);
        for (const Flag flag : each.set) EXPECT_TRUE(c.*flag);
        for (const Flag flag : each.clear) EXPECT_FALSE(c.*flag);
    }
}

TEST(Classes, ARenegadeIsWarnedAndNoClassAtAllGoesBack) {
    Character c = gifted(Human);
    c.milieu = milieucode::Dragonlance;
    Rig rig;
    // The n turns the renegade down, and the Magician taken next has no school. The warning is on
    // screen 1, the one that the n answers.
    EXPECT_EQ(withclass(c, rig, {"@Abjurer", "n", "@Magician"}).specialty, schoolcode::NoSpecialty);
    EXPECT_EQ(rig.screens[1].row(1), "Abjurers are renegades on Krynn.");

    withclass(rolled(allscores(8)), rig, {""});
    EXPECT_EQ(rig.screens.back().at(30, 22), "No classes avaiable.  Press \"Enter\"...");
    EXPECT_TRUE(rig.ask.goback);
}

TEST(Classes, ARandomSpecialistWithoutASchoolStaysAGeneralist) {
    Character c = gifted(Minotaur);
    // The class is set by hand because askspecialist is called here without the menu that would
    // choose it.
    c.charclass = FighterMagician;
    Rig rig{"y", "??"};
    askspecialist(c, {Fighter, Magician}, rig.ask);
    EXPECT_EQ(c.specialty, schoolcode::NoSpecialty);
}

Character planned(Rig& rig, const Lines& answers, Character c = gifted(Human)) {
    c = withclass(c, rig, answers);
    dualclass(c, rig.ask);
    // There must be one screen for each answer, so an extra question, a skipped one or an answer
    // left over fails here. It also means that the Rig passed in must be new.
    EXPECT_EQ(rig.screens.size(), answers.size());
    return c;
}

TEST(DualClass, APlanHoldsItsClassesAndLevels) {
    struct Case {
        Lines answers;
        std::vector<classcode> classes;
        std::vector<int> levels;
    };
    // The class that ends a plan of two gets level 30, as in 5, 30, 0. In the third row the
    // Cleric's answers 2 and y do not count as a level, but 3 does. Level 30 for the first class
    // leaves a plain Fighter without a plan.
    const Case cases[] = {
        {{"@Fighter", "y", "5", "y", "@Magician", "n"}, {DualClass, Fighter, Magician, NoClass, NoClass}, {5, 30, 0}},
        {{"@Fighter", "y", "29", "n", "@Thief"}, {DualClass, Fighter, Thief, NoClass, NoClass}, {29, 30, 0}},
        {{"@Thief", "y", "2", "n", "@Cleric", "y", "2", "y", "3", "@Ranger", "y", "9", "@Psionicist"},
         {DualClass, Thief, Cleric, Ranger, Psionicist},
         {2, 3, 9}},
        {{"@Fighter", "y", "30", "n"}, {Fighter, NoClass, NoClass, NoClass, NoClass}, {0, 0, 0}},
    };
    for (const Case& each : cases) {
        Rig rig;
        const Character c = planned(rig, each.answers);
        EXPECT_EQ((std::vector{c.charclass, c.jawb1, c.jawb2, c.jawb3, c.jawb4}), each.classes);
        EXPECT_EQ((std::vector<int>{c.jawblevels1, c.jawblevels2, c.jawblevels3}), each.levels);
        EXPECT_FALSE(rig.ask.goback);
    }
}

TEST(DualClass, AQuestionMarkForALaterLevelDrawsTheClassToo) {
    Rig rig;
    // No answer names a third class, yet jawb3 must be filled: the question mark for the
    // Illusionist's level has settled both.
    const Character c = planned(rig, {"@Fighter", "y", "28", "y", "@Illusionist", "y", "?"});
    EXPECT_NE(c.jawb3, NoClass);
    EXPECT_TRUE(c.dualclassnewtables && c.isfighter && c.iswizard && !c.ismagician);
    EXPECT_EQ(c.specialty, schoolcode::Illusionist);
    expectfile("stage1/expected/dual_class.txt", screensat(rig, {4}));
}

TEST(DualClass, AWizardPhaseWithoutASchoolIsAMagicianUnlessAnArcanist) {
    Character c = gifted(Human);
    c.ravenloftnatives = true;
    for (const classcode wizard : {Magician, Arcanist}) {
        Rig rig;
        const Character planner =
            planned(rig, {"@Fighter", "y", "5", "n", concat('@', builtinclassnames[wizard]), "n"}, c);
        // Both phases count as a wizard's, and the flag of the Magician or the Arcanist tells them
        // apart. Each round starts from the same c, so the first plan cannot leak into the second.
        EXPECT_EQ(planner.jawb2, wizard);
        EXPECT_TRUE(planner.isfighter && planner.iswizard);
        EXPECT_EQ(planner.ismagician, wizard == Magician);
        EXPECT_EQ(planner.isarcanist, wizard == Arcanist);
    }
}

TEST(DualClass, LongNamesStayClearOfTheList) {
    Character c = gifted(Human);
    c.ravenloftnatives = true;
    c.racename[Human] = "Half-Vistani (Vatraska)";
    c.sex = sexcode::Female;
    Rig rig;
    planned(rig, {"@Anchorite", "y", "29", "y", "@Thief"}, c);
    // The name takes 23 characters, and the list's number still starts in column 31, as it does in
    // row 5 behind the longer class question.
    EXPECT_THAT(rig.screens[0].row(1), testing::StartsWith("Half-Vistani (Vatraska)     * 1. Abjurer"));
    EXPECT_THAT(rig.screens[0].row(2), testing::StartsWith("Female "));
    EXPECT_THAT(rig.screens[3].row(5), testing::StartsWith("  Anchorite of Ezra?          5. "));
    EXPECT_THAT(rig.screens[3].row(6), testing::StartsWith("  (1-29) 29 "));
}

TEST(DualClass, TheStrictRuleAndEarlierClassesNarrowTheOffer) {
    Rig rig;
    // Strength 14 ends the menu after the class: planned allows one screen for one answer, so no
    // question about a second class may come, although the other scores are 18.
    planned(rig, {"@Fighter"}, rolled({14, 18, 18, 18, 18, 18}));

    // Strength 15 lets the Fighter change and dexterity 17 opens Thief, while the 9s keep the
    // other classes out.
    Character c = rolled({15, 17, 9, 9, 9, 9});
    c.charclass = Fighter;
    EXPECT_EQ(namesof(dualclassavailability(c)), "Thief ");

    c = rolled({18, 18, 18, 8, 18, 18});
    c.charclass = Druid;
    EXPECT_EQ(namesof(dualclassavailability(c)), "Fighter Thief ");
    c.beginner = true;
    EXPECT_TRUE(dualclassavailability(c).empty());
}

}  // namespace
}  // namespace stargen::test
