/*
 * Checks how class, race and scores shape a character, and how the header and the score table then
 * show the result. The rule tests set fields on a Character, call the rule and compare what it has
 * changed, among them flags, sphere access, levels and thief skills. The display tests write to
 * the screen of a Rig and compare its text, so there the row breaks count as much as the words.
 */
#include "core/rules/class_flags.h"
#include "core/rules/levels.h"
#include "core/rules/spheres.h"
#include "core/rules/sub_abilities.h"
#include "core/rules/thief_skills.h"
#include "core/screens/displays.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using enum classcode;
using enum racecode;

TEST(ClassFlags, OneClassSetsItsGroupAndACombinationNothing) {
    // Flags not named here are false, so the comparison also shows that a class sets no flag
    // beyond its own.
    const std::pair<classcode, ClassFlags> cases[] = {
        {FighterThief, {}},
        {SolamnicKnight, {.iswarrior = true}},
        {Chronomancer, {.iswizard = true}},
        {Anchorite, {.ispriest = true, .isanchorite = true}},
        {Arcanist, {.iswizard = true, .isarcanist = true}},
        {Gypsy, {.isrogue = true, .isgypsy = true}},
    };
    for (const auto& [charclass, flags] : cases) {
        EXPECT_EQ(ClassFlags(makecharacter(Human, charclass)), flags) << number(charclass);
    }
}

TEST(ClassFlags, TheSpecialistsTitleGoesIntoTheCombinations) {
    Character c = makecharacter(Githyanki, IllusionistThief);
    specialistschool(c, IllusionistThief);
    EXPECT_EQ(c.specialty, schoolcode::Invoker);

    c.packagechoice = schoolcode::Dimensionalist;
    specialistnames(c);
    // Dimensionalist is cut to its first 12 letters, and the three-part name ends at 27
    // characters, which leaves Psioni of its last part.
    EXPECT_EQ(c.classname[MagicianThief], "Dimensionali-Thief");
    EXPECT_EQ(c.classname[FighterMagicianPsionicist], "Fighter-Dimensionali-Psioni");
}

TEST(ClassFlags, OnlyADruidWhoIsNotEvilCarriesNoWater) {
    // A row holds the class, whether the character is evil, and the goodcleric and evilcleric
    // flags expected. The evil thief gets both flags, a cleric just the one that suits the
    // alignment, and a druid only the evil one, if any.
    const std::tuple<classcode, bool, bool, bool> cases[] = {
        {Druid, false, false, false}, {Druid, true, false, true},   {Thief, true, true, true},
        {Cleric, true, false, true},  {Cleric, false, true, false},
    };
    for (const auto& [charclass, evil, holy, unholy] : cases) {
        Character c = makecharacter(Human, charclass);
        c.alignment = evil ? aligncode::NeutralEvil : aligncode::TrueNeutral;
        c.isgood = false;
        c.isevil = evil;
        clericalignment(c);
        EXPECT_EQ(std::pair(c.goodcleric, c.evilcleric), std::pair(holy, unholy)) << number(charclass) << evil;
    }
}

TEST(ClassFlags, SphereAccessFollowsTheListedSpheres) {
    Character c;
    c.healingpriest = c.warpriestmajor = c.sunminor = c.plantranger = true;
    // The healing and war entries each open their sphere, the sunminor flag set beforehand is
    // cleared, and plantranger opens nothing. Comparing whole characters also catches a change to
    // any other field.
    Character expected = c;
    expected.healingminor = expected.warmajor = true;
    expected.sunminor = false;
    sphereaccess(c);
    EXPECT_EQ(c, expected);
}

TEST(ClassLevels, ExperienceGivesTheLevelWithinTheMaximum) {
    struct Case {
        classcode charclass;
        int xp, percent, maximum;
        bool unlimited;
        int level;
    };
    // At 90 percent the 2000 points for a fighter's level 2 shrink to 1800. The 250000 points are
    // worth level 9, which the maximum cuts to 5 unless levels are unlimited. The same 90000
    // points give a druid 9 and a cleric 7.
    const Case cases[] = {
        {Fighter, 1999, 100, 30, false, 1},        {Fighter, 2000, 100, 30, false, 2},
        {Fighter, 1800, 90, 30, false, 2},         {Fighter, 250000, 100, 5, false, 5},
        {Fighter, 250000, 100, 5, true, 9},        {Paladin, 250000, 100, 30, false, 8},
        {Druid, 90000, 100, 30, false, 9},         {Cleric, 90000, 100, 30, false, 7},
        {NonAdventurer, 90000, 100, 30, false, 1},
    };
    for (const auto& [charclass, xp, percent, maximum, unlimited, level] : cases) {
        Character c = makecharacter(Human, charclass);
        c.levelxp[3] = xp;
        c.fighterxppct = percent;
        c.fightermax = maximum;
        c.unlimitedlevels = unlimited;
        computelevels(c, 3);
        EXPECT_EQ(highestlevel(c), level) << number(charclass) << ' ' << xp;
    }
}

TEST(ClassLevels, AFormerClassIsSuspendedUntilTheNewOneOutlastsIt) {
    struct Case {
        int level, thief, knight, wizard;
        bool backstab;
        classcode advancing;
    };
    // The level is the sum over the career, of which the thief takes 3 and the knight 5. Level 4
    // is knight 1 with the thief suspended; at 7 the knight has 4, more than 3, and the thief
    // returns. At 13 the magician's 5 only equals the knight's 5, so both former classes stay away
    // until level 14.
    const Case cases[] = {
        {3, 3, 0, 0, true, Thief},     {4, 0, 1, 0, false, SolamnicKnight}, {7, 3, 4, 0, true, NoClass},
        {9, 0, 0, 1, false, Magician}, {13, 0, 0, 5, false, Magician},      {14, 3, 5, 6, true, NoClass},
    };
    for (const auto& [level, thief, knight, wizard, backstab, advancing] : cases) {
        Character c = makedualclass({{Thief, 3}, {SolamnicKnight, 5}, {Magician, 30}});
        c.dualclassnewtables = true;
        computelevels(c, level);
        currentclass(c, level);
        EXPECT_EQ((std::array<int, 4>{c.roguelevel, c.fighterlevel, c.wizardlevel, c.backstab}),
                  (std::array<int, 4>{thief, knight, wizard, backstab}))
            << level;
        EXPECT_EQ(c.advancingclass, advancing) << level;
        EXPECT_EQ(c.classnoarmor, advancing == Magician) << level;
        EXPECT_EQ(c.fightermax, 5);
    }
}

TEST(ClassLevels, RaceAndScoresAdjustTheThiefSkills) {
    Character c = makecharacter(Kender, Thief);
    c.dexterity = 18;
    c.aim = 9;
    c.balance = 22;
    c.reason = 16;
    c.noarmor = true;
    racethiefskills(c);
    scorethiefskills(c);
    // Race and scores both adjust the same skills, so an entry is written as a sum: the first is 5
    // - 15 + 5 = -5.
    EXPECT_EQ(ThiefSkills(c), (ThiefSkills{5 - 15 + 5, 5 - 10, 5 + 5 + 10, 5 + 5, 10 + 20 + 10, 15 + 10 + 5, 5,
                                           -15 + 25 + 10, -5, 5, 0, 0, 5 + 5, 10 + 10}));
}

TEST(ClassLevels, SubAbilityDeficitsAndBonuses) {
    // The deficit is what the score lacks to 9 and is not negative: 5 gives 4, 16 gives 0. A score
    // of 0 has the full deficit of 9 but no penalty in the bonus, unlike 5 with its -3.
    for (const auto& [score, deficit, bonus] : {std::array{5, 4, -3}, {8, 1, 0}, {16, 0, 3}, {20, 0, 5}, {0, 9, 0}}) {
        Character c;
        c.willpower = score;
        EXPECT_EQ(subabilitymods(c).subdeficit[subabilitycode::Willpower], deficit);
        EXPECT_EQ(subabilitymods(c).subbonus[subabilitycode::Willpower], bonus);
    }
}

TEST(Displays, TheHeaderAndTheScores) {
    Character c = makedualclass({{Fighter, 2}, {Magician, 30}});
    c.playername = "Sam";
    c.kit = kitnum::Noble;
    c.levelclass[1] = "1/0";
    c.focus = focuscode::War;
    c.milieu = milieucode::Planescape;
    // With this flag the header shows a dash in place of the faction's name.
    c.clueless = true;
    c.factionname = "Athar";
    c.strength = c.muscle = 18;
    // The number behind the slash has two digits: 5 is shown as 05 and 100 as 00.
    c.estrstrength = 5;
    c.estrmuscle = 100;
    c.aim = 7;
    Rig rig;
    showheader(c, rig.ask);
    showabilities(c, rig.ask);
    EXPECT_THAT(rig.screen().text(), testing::StartsWith("Representing Sam\n"
                                                         "Lawful Good Human Male \n"
                                                         "Fighter/Magician and Noble Level 1/0 Focus: War\n"
                                                         "Faction: -\n"
                                                         "Strength:     18/05   Muscle:    18/00   Stamina     12   \n"
                                                         "Dexterity:    12      Aim:        7      Balance:    12\n"));
}

TEST(Displays, TheHeaderOfEachKindOfCharacter) {
    const auto plain = [](racecode race, classcode charclass, auto change) {
        Character c = makecharacter(race, charclass);
        c.levelclass[1] = "1";
        change(c);
        return c;
    };
    // No alignment leaves the header empty, and without a sex the class follows on the row of the
    // race. The undead takes its level from fighterlevel, 4, not from levelclass, and a generic
    // focus shows only its sect.
    const std::pair<Character, std::string> cases[] = {
        {plain(Human, Fighter, [](Character& c) { c.alignment = aligncode::NoAlignment; }), ""},
        {plain(RogueModron, Thief, [](Character& c) { c.sex = sexcode::Neither; }),
         "Lawful Good Rogue Modron Thief Level 1\n"},
        {plain(Elf, Magician,
               [](Character& c) {
                   c.npcgrade = gradecode::Apprentice;
                   // In this milieu a magician without a robe is called a renegade.
                   c.milieu = milieucode::Dragonlance;
                   c.haswildtalent = true;
               }),
         "Lawful Good Elf Male \nApprentice  Renegade Magician /Wild Talent  Level 1\n"},
        {plain(Human, Undead,
               [](Character& c) {
                   c.fighterlevel = 4;
                   c.sex = sexcode::Female;
                   c.redrobe = true;
               }),
         "Lawful Good Human Female \nRed Robe Undead Level 4\n"},
        {plain(Human, Cleric,
               [](Character& c) {
                   c.focus = focuscode::Generic;
                   c.focusname = "Sun";
                   c.ravenloftnatives = true;
               }),
         "Lawful Good Human Male \nCleric Level 1 Sect: Sun\nOrigin: Domain Name\n"},
    };
    for (const auto& [c, expected] : cases) {
        Rig rig;
        showheader(c, rig.ask);
        EXPECT_EQ(rig.screen().text(), expected + "\n") << "the cursor stands on the row below";
    }
}

// A piece of the class line that would run past the edge of the screen starts the next line, in place of its blank.
TEST(Displays, TheClassLineBreaksBeforeAPieceThatWouldRunPastTheEdge) {
    const auto graded = [](classcode charclass, auto change) {
        Character c = makecharacter(Human, charclass);
        c.levelclass[1] = "20";
        c.npcgrade = gradecode::Master;
        change(c);
        return c;
    };
    // The rows have 80 columns. In the first case the class line ends at 63, and the blank, "Sect:
    // " and 50 letters would take it to 120. In the second, "Focus: Commerce" with its blank would
    // take 71 to 87, and in the third " Level 20" would take 78 to 87.
    const std::pair<Character, std::string> cases[] = {
        {graded(Cleric,
                [](Character& c) {
                    c.kit = kitnum::Noble;
                    c.haswildtalent = true;
                    c.focus = focuscode::Commerce;
                    c.focusname = std::string(50, 'w');
                }),
         "Lawful Good Human Male \nMaster  Cleric and Noble /Wild Talent  Level 20 Focus: Commerce\nSect: " +
             std::string(50, 'w') + "\n"},
        {graded(Magician,
                [](Character& c) {
                    c.npcgrade = gradecode::Apprentice;
                    c.whiterobe = true;
                    c.kit = kitnum::Weaponmaster;
                    c.haswildtalent = true;
                    c.focus = focuscode::Commerce;
                }),
         "Lawful Good Human Male \nApprentice  White Robe Magician and Weaponmaster /Wild Talent  Level 20\n"
         "Focus: Commerce\n"},
        {graded(FighterMagicianPsionicist,
                [](Character& c) {
                    c.sex = sexcode::Neither;
                    c.racename[Human] = "Folk of the Shimmering Marshes";
                }),
         "Lawful Good Folk of the Shimmering Marshes Master  Fighter-Magician-Psionicist\nLevel 20\n"},
    };
    for (const auto& [c, expected] : cases) {
        Rig rig;
        showheader(c, rig.ask);
        EXPECT_EQ(rig.screen().text(), expected + "\n");
    }
}

}  // namespace
}  // namespace stargen::test
