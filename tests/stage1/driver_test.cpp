/*
 * Runs stageonemain from its first screen to its end and examines the characters it saved. Most
 * tests feed created a list of answers joined from named fragments and compare the results, often
 * those of a detour with those of the straight way, so that a choice taken back leaves no trace.
 * The last test lets gambler answer under random settings and holds each character against the
 * rules in expectlegal.
 */
#include "stage1/driver.h"

#include "core/rules/levels.h"
#include "core/rules/races.h"
#include "tests/stage1/script.h"

namespace stargen::test {
namespace {

using namespace stage1;
using enum classcode;
using enum racecode;

// Fragments are joined with + in the order in which the program asks. The start is added by
// created, so a test must not add it again.
const Lines start{""}, accept{"0", "", "", ""}, npc{"Pat", "2"}, eighteens{"18", "y"};
const Lines another{"y", "y"}, finish{"y", "n"};
const Lines dwarffighter = eighteens + Lines{"@Dwarf", "1", "@Fighter", "1"};

std::vector<Character> created(const Lines& answers) {
    Rig rig;
    script(rig, start + answers);
    rig.run(stageonemain);
    // The 1 is for the single answer in start. As each answer has its own screen, a detour that
    // goes astray fails here even if the character comes out right.
    EXPECT_EQ(rig.screens.size(), answers.size() + 1);
    EXPECT_THAT(rig.transcript(), HasSubstr("Now run STARGEN2.EXE --> 10-12-98 test version 4.21"));
    return rig.load(firstset);
}

TEST(StageOne, EveryGoBackLeavesNothingBehind) {
    const Lines settings = Lines{"21"} + accept;
    const Character straight = created(settings + npc + dwarffighter + finish).at(0);
    // The Dwarf turns the 18s into 19 in the third score and 17 in the last.
    EXPECT_EQ(scorelist(straight), (std::vector{18, 18, 19, 18, 18, 17}));

    // Going back to the race keeps the scores, so this is dwarffighter without the answers for the
    // 18s.
    const Lines fromrace{"@Dwarf", "1", "@Fighter", "1"};
    const Lines detours[] = {
        Lines{"", "a", "X"} + accept + npc + dwarffighter,
        Lines{"Sam", "x"} + npc + dwarffighter,
        Lines{"Pat", "1", "x", "Alex", "x", "2"} + dwarffighter,
        npc + Lines{"100", "x"} + dwarffighter,
        npc + eighteens + Lines{"x", "y"} + fromrace,
        npc + eighteens + Lines{"@Firbolg", "x", "@Elf", "x"} + fromrace,
        npc + eighteens + Lines{"@Elf", "2", "x"} + dwarffighter,
        npc + eighteens + Lines{"@Human", "2", "@Abjurer", "x", "x"} + fromrace,
        npc + eighteens + Lines{"@Human", "2", "@Bard", "y", "3", "y", "x", "x"} + fromrace,
        npc + eighteens + Lines{"@Human", "2", "@Bard", "y", "x", "n", "x"} + fromrace,
        npc + eighteens + Lines{"@Dwarf", "1", "@Cleric-Psionicist", "x", "@Fighter", "1"},
        npc + eighteens + Lines{"@Elf", "2", "@Thief", "9", "?", "n"} + npc + dwarffighter,
    };
    for (const Lines& detour : detours) {
        // The whole list is compared, so a detour that saved a second character would fail too,
        // such as the last one, which refuses a finished thief and starts again from the name.
        EXPECT_TRUE(created(settings + detour + finish) == std::vector{straight}) << testing::PrintToString(detour);
    }
}

TEST(StageOne, TheClassMenuForgetsAnAbandonedPlanOrUndead) {
    const Lines human = Lines{"11"} + accept + npc + eighteens + Lines{"@Human", "1"};
    const Lines thief = Lines{"@Thief", "n", "1"} + finish;
    const Lines detours[] = {
        {"@Illusionist", "y", "4", "y", "@Paladin", "n", "x"},
        {"@Undead", "@Lich", "1", "16", "y", "1", "1", "1", "y", "56", "57", "y", "1", "0", "7", "x"},
    };
    for (const Lines& detour : detours) EXPECT_TRUE(created(human + detour + thief) == created(human + thief));
}

TEST(StageOne, AClassWithoutAnAlignmentIsChosenAgain) {
    // A Tiefling may be a Paladin by the menu, but no alignment fits, so the next answer is again
    // a class. The second and third characters must show nothing of the first one's plane, evil or
    // faction.
    const auto characters =
        created(Lines{"1", "11"} + accept + npc + Lines{"x", "1"} + eighteens +
                Lines{"@Tiefling", "1", "@Paladin", "@Thief", "9", "@Abyss", "@Fated"} + another + npc + Lines{"2"} +
                dwarffighter + Lines{"@Athar"} + another + npc + Lines{"3"} + dwarffighter + finish);
    ASSERT_EQ(characters.size(), 3U);
    EXPECT_EQ(characters[0].charclass, Thief);
    EXPECT_FALSE(characters[0].ispaladin);
    EXPECT_EQ(characters[1].homeplane, planecode::NoPlane);
    EXPECT_FALSE(characters[1].isevil || characters[1].evilcleric);
    EXPECT_EQ(characters[2].factionname, "-");
}

TEST(StageOne, SavedCharactersAndOptionsOutliveAReturnToTheOptions) {
    // The first pass sets 7 and the second adds 2, so the chronokind holds for both characters but
    // the short sheet for the second alone.
    const auto characters = created(Lines{"7"} + accept + npc + dwarffighter + another + Lines{"x", "2"} + accept +
                                    npc + dwarffighter + finish);
    ASSERT_EQ(characters.size(), 2U);
    for (const Character& c : characters) EXPECT_EQ(c.chronokind, chronocode::NotAllowed);
    EXPECT_TRUE(!characters[0].shortsheet && characters[1].shortsheet);
}

TEST(StageOne, ADomainsEraEndsWithItsPassAndItsCharacter) {
    const Lines ravenloft{"1", "13", "0", "3", "", "", ""};
    const Lines fighter{"1", "@Fighter", "1"};
    const auto characters = created(ravenloft + npc + eighteens + Lines{"@Elf", "@Sithican", "x", "@Elf", "@Sithican"} +
                                    fighter + another + npc + eighteens + Lines{"@Dwarf", "@Tovag"} + fighter + finish);
    ASSERT_EQ(characters.size(), 2U);
    // The era comes from the domain, which is chosen, taken back and chosen again; the second
    // character's domain must bring its own.
    EXPECT_EQ(characters[0].milieu, milieucode::Dragonlance);
    EXPECT_EQ(characters[1].milieu, milieucode::Crusades);
}

// Answers what "???" leaves to the keyboard.
std::string gambler(const Picture& screen, Dice& dice, int& wanted) {
    const std::string& prompt = screen.prompt;
    if (contains(prompt, "to accept all")) return "0";
    if (contains(prompt, "Referee")) return "Pat";
    if (contains(prompt, "Own Name")) return "Alex";
    if (contains(prompt, "Name your race")) return "Troll";
    if (contains(prompt, "type OK")) return "y";
    // Counts down once for each finished character: starting from 6, it says y five times and then
    // n. It must come before the general yes-or-no line, as the first match answers.
    if (contains(prompt, "Do another")) return --wanted > 0 ? "y" : "n";
    if (contains(prompt, "(Y/N)")) return dice.onein(3) ? "n" : "y";
    return "???";
}

void expectlegal(const Character& c) {
    for (const int score : scorelist(c)) EXPECT_TRUE(between(score, 3, 22));
    EXPECT_TRUE(c.race != NoRace && c.sex != sexcode::NoSex && c.alignment != aligncode::NoAlignment);
    // The comparisons of two conditions hold in both directions: a plan needs a second class, and
    // a second class needs a plan.
    EXPECT_EQ(c.charclass == DualClass, c.jawb2 != NoClass);
    EXPECT_TRUE(c.race == Human || !isdualclassed(c));
    EXPECT_TRUE(c.isnonplayer || !c.isevil);
    EXPECT_EQ(c.isevil, c.evilcleric);
    EXPECT_EQ(c.charclass == Undead, c.undeadhitdie > 0);
    EXPECT_GE(c.charpoints, 0);
    EXPECT_EQ(c.planar, c.homeplane != planecode::NoPlane);
    EXPECT_EQ(c.ravenloftnatives, c.domain != domaincode::NoDomain);

    EXPECT_TRUE(!c.ispaladin || c.alignment == aligncode::LawfulGood);
    EXPECT_TRUE(!c.isdruid || c.alignment == aligncode::TrueNeutral);
    EXPECT_TRUE(!c.ismonk || c.islawful);
    // A Ranger-Bard needs what a warrior and a bard need, and not what a ranger needs.
    EXPECT_TRUE(!c.isranger || c.isgood);
    EXPECT_TRUE(!c.isranger || c.charclass == RangerBard || meets(c, {13, 13, 14, 0, 14, 0}));
    EXPECT_TRUE(c.charclass != RangerBard || meets(c, {9, 12, 0, 13, 0, 15}));
    EXPECT_TRUE(!c.ispsionicist || (!c.nopsionics && c.wisdom >= 15));
    EXPECT_TRUE(!c.isthief || (c.dexterity >= 9 && racemaximum(c, c.race, levelgroup::Rogue) > 0));
    EXPECT_TRUE(!c.iswizard || (c.intelligence >= 9 && racemaximum(c, c.race, levelgroup::Wizard) > 0));
}

TEST(StageOne, RandomCharactersUnderRandomSettingsEndAndAreLegal) {
    // The 39 seeds run through the first settings byte, 1 to 13, three times.
    for (std::uint64_t seed = 0; seed < 39; ++seed) {
        SCOPED_TRACE(seed);
        Rig rig(seed);
        // The answers draw from dice of their own, seeded differently from the Rig's, so the two
        // do not run in step.
        Dice dice(~seed);
        std::string& settings = rig.disk.files["stargen.def"];
        settings += static_cast<char>(seed % 13 + 1);
        while (settings.size() < 28) settings += dice.pick<char>({0, 0, 1, 1, 2, 4, 69});

        int wanted = 6;
        // The function holds dice and wanted by reference, so both must last until the run below
        // is over.
        rig.player = [&](const Picture& screen) { return gambler(screen, dice, wanted); };
        rig.run(stageonemain);
        const std::vector<Character> characters = rig.load(firstset);
        EXPECT_EQ(characters.size(), 6U);
        for (const Character& c : characters) expectlegal(c);
    }
}

}  // namespace
}  // namespace stargen::test
