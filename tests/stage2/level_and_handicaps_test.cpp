/*
 * Puts scripted answers to the questions about level, earned points and standard handicaps, then
 * checks the recorded screens and the character's fields. Answers are taken in order, so a
 * question more or less shifts the ones behind it. Screen positions are given as column, then row.
 */
#include "core/rules/level_limits.h"
#include "core/rules/level_table.h"
#include "stage2/header.h"
#include "stage2/points/current_level.h"
#include "stage2/points/standard_handicaps.h"
#include "tests/stage2/newcomer.h"

namespace stargen::test {
namespace {

using namespace stage2;
using enum classcode;
using enum disadvantagecode;

// The character is a copy, so a caller sees the outcome through the rig's screens alone.
void asklevel(Character c, Rig& rig) {
    levellimits(c);
    leveltable(c, rig.dice);
    levelandpoints(c, rig.ask);
}

TEST(CurrentLevel, PointsAreEarnedOnlyInTheCharactersOwnGroup) {
    for (const classcode charclass : {Magician, Tinker}) {
        // 31 and 21 lie outside the ranges that the two prompts name, 5 and 20 inside them.
        Rig rig{"x", "31", "5", "21", "20"};
        asklevel(newcomer(racecode::Human, charclass), rig);
        EXPECT_EQ(rig.screens[0].prompt,
                  concat("Choose the current level for your ", builtinclassnames[charclass], " (1-30): "));
        EXPECT_EQ(rig.screens.back().prompt, "Character points earned (12-20): ");
    }
}

TEST(CurrentLevel, ALongCareerShowsOnlyTheCurrentPhase) {
    Rig rig{"1"};
    asklevel(makedualclass({{Fighter, 10}, {Thief, 12}, {Magician, 30}}), rig);
    const Picture& menu = rig.screens[0];
    EXPECT_THAT(menu.at(1, 2), testing::StartsWith(" 1. 1  "));
    EXPECT_THAT(menu.at(1, 14), testing::StartsWith("13. /3  "));
    // Slashes stand for the phases before: entry 13 is the thief's level 3 after ten fighter
    // levels, and 10 + 12 + 30 makes 52 the magician's last.
    EXPECT_EQ(menu.at(41, 13), "52. //30");
}

TEST(StandardHandicaps, OfferWhatFitsAndStartAgainWhenRefused) {
    Character c = makecharacter(racecode::Dwarf, Cleric);
    c.disadvpoints = 15;
    c.concernluck = true;
    Rig rig{"10", "n", "38", "25", "1", "2", "13", "0", "y"};
    standardhandicaps(c, rig.ask);
    EXPECT_EQ(rig.screens[0].at(37, 4), "20. Phobia: Darkness, severe [11]");
    EXPECT_EQ(rig.screens[1].row(1), "Lawful Good Dwarf Male Cleric");
    EXPECT_TRUE(c.handicap[ModerateAllergies] && c.handicap[Greed]);
    // Two in all, so nothing picked before the "n" has stayed. Their 3 and 8 points leave 4 of the
    // 15.
    EXPECT_EQ(std::ranges::count(c.handicap, true), 2);
    EXPECT_EQ(c.extradisadv, 15 - 3 - 8);

    // Copied after the first call: a second one must leave a character with handicaps unchanged.
    const Character chosen = c;
    standardhandicaps(c, rig.ask);
    EXPECT_TRUE(c == chosen);
}

// The longest class name goes to the next row where the longest race name leaves it no room.
TEST(StandardHandicaps, TheHeaderKeepsItsClassWithinTheScreen) {
    // The text before the class has 16 + 30 + 8 = 54 characters. "Fighter" ends at 61, but the 27
    // letters and hyphens of the triple class would end at 81.
    const struct {
        classcode charclass;
        std::vector<std::string> rows;
    } cases[] = {
        {Fighter, {"Chaotic Neutral Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa Female Fighter", ""}},
        {FighterMagicianPsionicist,
         {"Chaotic Neutral Aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa Female ", "Fighter-Magician-Psionicist", ""}},
    };
    for (const auto& [charclass, rows] : cases) {
        Character c = makecharacter(racecode::Campaign1, charclass);
        c.racename[racecode::Campaign1] = std::string(1, 'A') + std::string(29, 'a');
        c.alignment = aligncode::ChaoticNeutral;
        c.sex = sexcode::Female;
        Rig rig;
        shortheader(c, rig.ask);
        EXPECT_EQ(rig.screen().rows, rows);
    }
}

}  // namespace
}  // namespace stargen::test
