/*
 * Plays the phases in which a character buys proficiencies, names the specific ones and raises
 * their ratings, and the like phases for high-level skills. Small builders set up the character, a
 * script or a player function answers the questions, and the checks read the points left, the
 * fields changed and the screens. The phases build on each other through the character: purchases
 * are counted first, then named, then raised, out of the same charpoints. As rig.screens[0]
 * belongs to the first answer, the purchase menu after an opening screen is screen 1.
 */
#include "core/rules/proficiencies.h"

#include <set>

#include "core/rules/specials.h"
#include "core/rules/traits.h"
#include "core/screens/menu.h"
#include "core/screens/phase.h"
#include "core/screens/skills.h"
#include "stage3/proficiencies/phases.h"
#include "stage3/proficiencies/recommendations.h"
#include "stage3/proficiencies/terms.h"
#include "tests/stage3/menu_player.h"
#include "tests/support/characters.h"

namespace stargen::test {
namespace {

using enum profcode;
using namespace stage3;

// A human who speaks Common, with points to spend.
Character learner(classcode charclass, int points) {
    // Named specifics share one list that starts at place 1, with the languages in front. Common
    // takes place 1, so langnum must be 1 for the next name to go to place 2.
    Character c = makecharacter(racecode::Human, charclass);
    c.charpoints = points;
    c.langnum = 1;
    c.profspecific[1] = "Common";
    return c;
}

// A fighter is allowed 6 points on top of these.
Character fighter(int points, kitnum kit = kitnum::NoKit) {
    // A kit is recorded twice, as the current kit and as a flag, and both are set here so that
    // code reading either one sees it. NoKit gets no flag.
    Character c = learner(classcode::Fighter, points);
    c.kit = kit;
    if (kit != kitnum::NoKit) c.kitflag[kit] = true;
    return c;
}

TEST(Proficiencies, PriceAndModifierFollowGroupScoresKitAndTraits) {
    Character c = fighter(0, kitnum::Gladiator);
    c.intuition = 6;
    c.leadership = 16;
    applytrait(c, traitcode::Empathy);
    // The character is captured by reference and priced anew on each call, so the changes made
    // between the checks below count. Without the new pricing, the second look at Tracking would
    // still show the old cost and modifier.
    const auto terms = [&](profcode prof) {
        priceproficiencies(c, markrecommended(c));
        return std::pair<int, int>{c.profcost[prof], c.profmod[prof]};
    };
    EXPECT_EQ(terms(Healing), std::pair(4 + 2 + 3 - 1, 3));
    EXPECT_EQ(terms(FortuneTelling), std::pair(3 + 2, 1));
    EXPECT_EQ(terms(Trailing), std::pair(2 + 3, 0));
    EXPECT_EQ(terms(Tracking), std::pair(4 + 3, -2));

    c.isranger = c.trackingability = true;
    c.fighterlevel = 7;
    c.chronokind = chronocode::TemporalChampion;
    // Tracking cost 4 + 3 = 7 with a modifier of -2 before. The changes above add 2 to the cost,
    // which makes 9, and 2 + 5 to the modifier, which makes 5.
    EXPECT_EQ(terms(Tracking), std::pair(4 + 2 + 3, 2 - 2 + 5));
    EXPECT_EQ(terms(Disguise), std::pair(4 + 3, 3));
}

TEST(Proficiencies, ADualClassCharacterIsAllowedPointsForTheClassesReached) {
    // The fighter and cleric levels come to 4 + 3 = 7, so levels 4, 6 and 8 stand in the first,
    // second and third class. Nothing is bought, so the points left at the end are the allowance
    // itself.
    for (const auto& [level, allowance] : {std::pair{4, 8}, {6, 14}, {8, 22}}) {
        Character c = makedualclass({{classcode::Fighter, 4}, {classcode::Cleric, 3}, {classcode::Thief, 30}});
        c.level = level;
        Rig rig;
        play(rig, {}, declineall);
        chooseproficiencies(c, rig.ask);
        EXPECT_EQ(c.charpoints, allowance);
    }
}

TEST(Proficiencies, ASoldierPicksFreeAndRepeatedPurchasesGetCheaper) {
    Character c = fighter(10, kitnum::Soldier);
    c.knowledge = 9;
    Rig rig;
    // Entries are picked by name because their numbers shift as the menu changes. "Swim Faster"
    // can be picked only after "Swimming", whose entry it replaces. The first pick, Armorer, comes
    // from the soldier's own free menu, and the full menu follows it.
    play(rig, {"", "@Armorer", "@Swimming", "@Swim Faster", "@Language, M", "@Language, M", "@Musical", "@Musical", "0",
               "2", "what", "3", "Y"});
    chooseproficiencies(c, rig.ask);

    EXPECT_EQ(rig.screens[1].row(24), "Free for a soldier.  \xB3 Soldier Choose, \"0\" to exit: ");
    EXPECT_THAT(rig.screens[1].text(), Not(HasSubstr("Agriculture")));
    EXPECT_THAT(rig.screens[2].row(1), testing::StartsWith(" 1. Agriculture [3] "));
    EXPECT_THAT(rig.screens[2].row(8), testing::StartsWith("------------------- "));
    EXPECT_THAT(rig.screens[6].text(), Not(HasSubstr("Language, "))) << "Knowledge 9 allows two";
    EXPECT_EQ(rig.screens.back().row(4),
              "Other Skills:  Armorer; Swimming; Modern Language; Modern Language;            ");
    // The 10 points and the fighter's 6 make 16. The seven picks cost 0, 1, 1, 2, 1, 2 and 1: a
    // second language or instrument costs 1 instead of 2. The last 3 is no purchase, so
    // multitalented below ends at 7, with the free pick and the repeats counted.
    EXPECT_EQ(c.charpoints, 16 - 0 - 1 - 1 - 2 - 1 - 2 - 1 - 3);
    EXPECT_EQ(std::tuple(+c.swimfaster, +c.modlan, +c.instruments, +c.multitalented), std::tuple(1, 2, 2, 7));
}

TEST(Proficiencies, NoAndGoingBackLeaveNothingBehind) {
    Character start = fighter(30, kitnum::Explorer);
    start.haswildtalent = true;
    // Each run begins with a fresh copy of the same character and ends with the same answers, "1"
    // and "2", which pick the two survival skills. Whatever a script did before refusing or going
    // back must be gone by then, or the comparison with the plain run fails.
    const auto resultof = [&](const Script& script) {
        Character c = start;
        Rig rig;
        play(rig, script + Script{"1", "2"}, declineall);
        redoable(c, rig.ask, chooseproficiencies);
        return c;
    };
    const Character plain = resultof({"", "N", "N"});
    EXPECT_TRUE(plain.hasprof[ArcticSurvival] && plain.hasprof[DesertSurvival]);
    // Survival skills 3 and 4 and two purchases are made, then refused with "N" at the end, so the
    // choice of survival skills comes again.
    EXPECT_TRUE(resultof({"", "N", "N", "3", "4", "@Sport", "@Mental", "0", "5", "N"}) == plain);
    // Here "x" at the menu goes back to the very start, so the opening answers are given a second
    // time and the two "Y" answers must lose their effect.
    EXPECT_TRUE(resultof({"", "Y", "Y", "3", "4", "@Sport", "x", "", "N", "N"}) == plain);

    const Character psychic = resultof({"", "Y", "N"});
    EXPECT_TRUE(hasspecial(psychic, specialcode::Contact));
    // The one "Y" is paid for out of the same points, 10 of them.
    EXPECT_EQ(psychic.charpoints, plain.charpoints - 10);
}

TEST(Proficiencies, NoMoreIsSoldThanCanBeNamed) {
    // With 40 languages known, 20 planes fill the 60 places for names. With one language the sale
    // ends at 35 planes.
    for (const auto& [languages, planes] : {std::pair{1, 35}, {40, 20}}) {
        Character c = fighter(300);
        c.milieu = milieucode::Planescape;
        c.langnum = languages;
        Rig rig;
        rig.player = [](const Picture& screen) {
            // The bracket belongs to the search text so that it finds the priced entry of the
            // menu. Once that entry is no longer offered, the other answers close the phase.
            return contains(screen.text(), "Planar Surv [") ? numberof(screen, "Planar Surv [") : declineall(screen);
        };
        chooseproficiencies(c, rig.ask);
        EXPECT_EQ(c.survplanes, planes);

        rig.ask.autoall = true;
        choosespecifics(c, rig.ask);
        // The last place in use must have a name: place 36 in the first case and 60 in the second.
        EXPECT_FALSE(c.profspecific[languages + planes].empty());
    }
}

// Four columns hold 92 entries above the prompt on row 24, and 96 with the prompt on the last row; a longer menu, or
// one whose prompt would need a second row below the last, takes five columns, so that nothing scrolls away.
TEST(Proficiencies, ALongMenuStaysOnTheScreen) {
    // The first row gives the layout away, since the second number on it is one more than the rows
    // in a column: 24 means 23 rows, 25 means 24 and 21 means 20. The field promptgoeson is the
    // text expected on a second prompt row, and null where the prompt fits on one.
    struct Case {
        classcode charclass;
        milieucode milieu;
        int entries;
        const char* firstrow;
        int promptrow;
        bool longlegend = false;
        const char* promptgoeson = nullptr;
    };
    // 97 entries are one more than 4 x 24, so they go to five columns of 20. The last case has 96
    // again, but its longer legend needs a second prompt row. The strings are split after \xB3
    // because the A or C that follows would otherwise be read as another hex digit.
    const Case cases[] = {
        {classcode::Fighter, milieucode::LateMedieval, 91, " 1. Agriculture [3] 24. Deep Diving [2] 47. Legal Proce ",
         24},
        {classcode::Fighter, milieucode::Planescape, 96, " 1. Agriculture [3] 25. Deep Diving [2] 49. Legal Proce ",
         25},
        {classcode::Magician, milieucode::Planescape, 97, " 1. Agricult[3] ", 24},
        {classcode::Fighter, milieucode::Planescape, 96,
         " 1.\xB3"
         "Agricult[2] 21.\xB3"
         "Cobbling[2] ",
         24, true, "  exit: "},
    };
    for (const Case& test : cases) {
        Character c = learner(test.charclass, 300);
        c.milieu = test.milieu;
        // Kit, focus and the three callings each add to the legend in the prompt, which is what
        // makes it too long for one row.
        if (test.longlegend) {
            c.kit = kitnum::PeasantHero;
            c.kitflag[c.kit] = true;
            c.focus = focuscode::Guardianship;
            c.iscrusader = c.isshaman = c.ismonk = true;
        }
        Rig rig;
        play(rig, {""}, declineall);
        chooseproficiencies(c, rig.ask);

        const Picture& menu = rig.screens.at(1);
        EXPECT_THAT(menu.row(1), testing::StartsWith(test.firstrow));
        EXPECT_THAT(menu.row(test.promptrow), HasSubstr("points remain.  "));
        // The exact number of rows shows that nothing stands below the prompt.
        EXPECT_EQ(menu.rows.size(), static_cast<std::size_t>(test.promptrow + (test.promptgoeson ? 1 : 0)));
        if (test.promptgoeson) {
            EXPECT_EQ(menu.row(test.promptrow + 1), test.promptgoeson);
        }
        for (int number = 1; number <= test.entries; ++number) EXPECT_THAT(menu.text(), HasSubstr(concat(number, '.')));
        EXPECT_THAT(menu.text(), Not(HasSubstr(concat(test.entries + 1, '.'))));
        EXPECT_TRUE(rig.console.overruns.empty());
    }
}

// The entries of a menu in columns: what stands at each number's place, up to the next column or the edge.
std::vector<std::string> placesof(const Picture& menu, const std::vector<int>& left, int rows, int entries) {
    // Numbers run down a column before the next one begins: with 20 rows, entry 41 is at the top
    // of the third column. The last column is measured up to 81, one past the edge, so one that
    // starts at 65 is 16 wide. Each place is cut or padded to that width, so that a missing blank
    // shows.
    std::vector<std::string> places;
    for (int number = 1; number <= entries; ++number) {
        const auto column = static_cast<std::size_t>((number - 1) / rows);
        const auto width = static_cast<std::size_t>((column + 1 < left.size() ? left[column + 1] : 81) - left[column]);
        std::string place = menu.at(left[column], (number - 1) % rows + 1);
        place.resize(width, ' ');
        places.push_back(place);
    }
    return places;
}

// The longest purchase menu that 12,000 random characters met has 98 entries, in five columns of 16 characters: a
// priest in the planes with a wild talent, in a campaign without the psionicists' rules. Each name there is shortened
// to read as no other, with its number and price whole and a blank before the next column.
TEST(Proficiencies, TheNarrowColumnsOfTheLongestMenuTellEveryEntryApart) {
    Character c = learner(classcode::Cleric, 300);
    c.milieu = milieucode::Planescape;
    c.haswildtalent = true;
    c.psionicistrules = false;
    Rig rig;
    play(rig, {""}, declineall);
    chooseproficiencies(c, rig.ask);

    const Picture& menu = rig.screens.at(1);
    const int entries = 98, rows = 20;
    EXPECT_THAT(menu.text(), Not(HasSubstr(concat(entries + 1, '.'))));
    EXPECT_THAT(menu.row(24), HasSubstr(" points remain.  "));
    std::set<std::string> names;
    for (int number = 1; const std::string& place : placesof(menu, fivecolumns, rows, entries)) {
        // After the number and its point comes one character for a mark or a blank, then the name.
        // The price may be missing, but the last character must be a blank.
        EXPECT_THAT(place, testing::MatchesRegex(concat(padded(number), "\\..[^ ].*[^ ] *(\\[[0-9]+\\])? "))) << place;
        // The name begins after four characters and ends at the bracket, or at the last blank if
        // there is no price. " 1. Agricult[3] " gives "Agricult". The set then refuses a name that
        // was there before.
        std::string name = place.substr(4, place.find_last_of(place.ends_with("] ") ? '[' : ' ') - 4);
        name.erase(name.find_last_not_of(' ') + 1);
        EXPECT_TRUE(names.insert(name).second) << place;
        ++number;
    }
    EXPECT_TRUE(rig.console.overruns.empty());
}

// An entry redrawn after a purchase keeps to its column, so that nothing spills onto the row below.
TEST(Proficiencies, ARepeatedPurchaseFitsItsColumn) {
    Character c = fighter(300);
    Rig rig;
    play(rig, {"", "@Throwing", "@Swimming"}, declineall);
    chooseproficiencies(c, rig.ask);

    // 91 entries stand in four columns of 23 rows.
    const int rows = 23;
    const int throwing = std::stoi(numberof(rig.screens.at(1), "Throwing"));
    const int swimming = std::stoi(numberof(rig.screens.at(1), "Swimming"));
    // Both entries must lie past 3 x 23 = 69, in the fourth column, for the row sums below to
    // hold: entry 70 would be on row 1.
    ASSERT_GT(swimming, 3 * rows);
    ASSERT_GT(throwing, 3 * rows);
    const Picture& menu = rig.screens.at(3);
    // Column 61 leaves 20 characters up to the edge, and this text takes them all, so one more
    // letter would run onto the next row.
    EXPECT_EQ(menu.at(61, throwing - 3 * rows), concat(throwing, ". Throw Farthe [1]"));
    EXPECT_THAT(menu.row(throwing - 3 * rows + 1), testing::StartsWith(concat(throwing - 3 * rows + 1, ". ")));
    EXPECT_EQ(menu.at(61, swimming - 3 * rows), concat(swimming, ". Swim Faster [1]"));
}

TEST(Proficiencies, SpecificsAreNamedThenRaised) {
    Character c = fighter(3);
    c.anclan = 2;
    c.landmounts = c.anchist = c.survplanes = 1;
    c.hasprof[AnimalHandling] = c.hasprof[BlindFighting] = true;
    c.proflisted = {BlindFighting};
    c.profbase[AnimalHandling] = 7;
    c.profbase[BlindFighting] = 15;
    // The empty answer is no name, so the first ancient language is asked for again and gets
    // "Greek". The first "x" is taken as the name of the second, but the last one is no number for
    // a plane, and "3" picks Astral. Both languages join Common, so langnum becomes 3.
    Rig rig{"Rome", "", "Greek", "x", "Horse", "x", "3"};
    choosespecifics(c, rig.ask);
    EXPECT_EQ(rig.screens[3].prompt, "Choose ancient language #2: Ancient... ");
    EXPECT_EQ(c.langnum, 3);

    // The first round ends with "0" and is undone by "N", which gives the 3 points back. In the
    // second, "-1" is no entry, the first "1" brings Blind-Fighting from 15 to its maximum of 16,
    // the next "1" buys nothing, and two raises of Horse Riding use up the rest. With no points
    // left the question comes without a "0".
    rig.type({"2", "x", "3", "0", "N", "-1", "1", "1", "5", "5", "Y"});
    redoable(c, rig.ask, augmentyourproficiencies);
    EXPECT_THAT(
        rig.screens.back().rows,
        testing::ElementsAre(" 1. Blind-Fighting [NA/16] (maximum)", " 2. Animal Handling [7] (bonus proficiency) ",
                             " 3. Ancient Greek (Ancient Language)  [5]", " 4. Ancient x (Ancient Language)  [5]",
                             " 5. Horse Riding  [11]", " 6. Rome Ancient History  [6]",
                             " 7. Astral Planar Survival  [8]", "Okay? (Y/N) "));
    EXPECT_EQ(c.charpoints, 0);

    rig.ask.clear();
    showotherskills(c, rig.ask);
    EXPECT_THAT(rig.screen().row(1),
                testing::StartsWith("Other Skills:  Animal Handling [7]; Blind-Fighting [NA/16];  "));
    EXPECT_THAT(rig.screen().row(2),
                testing::StartsWith("               Horse-Riding; [11]; Rome Ancient History [6];  "));
    EXPECT_EQ(rig.screen().row(3), "               Astral (Plane Survival) [8]; ");
}

// After 60 purchases: the first `held` of the proficiencies that are simply held, and named instruments beside Common.
Character collector(int held, int instruments) {
    Character c = learner(classcode::Fighter, 1);
    c.multitalented = 60;
    // Proficiencies that are counted rather than simply held are passed over, and held runs down
    // to zero as the others are given. Each one also goes into proflisted, because one that is
    // held but not listed shows up as a bonus proficiency.
    for (const profcode prof : every<profcode>) {
        if (countable(prof) != nullptr || prof == MentalArmor || held == 0) continue;
        c.hasprof[prof] = true;
        c.proflisted.add(prof);
        --held;
    }
    c.instruments = instruments;
    // Place 1 is Common, so the instruments start at place 2.
    for (int place = 2; place <= 1 + instruments; ++place) c.profspecific[place] = concat("Lute ", place);
    return c;
}

// In the raise menu's own three columns, a name too long for its room loses its end, as the game lays it out; only
// the narrower columns of a longer menu shorten every word.
TEST(Proficiencies, TheRaiseMenusOwnColumnsCutTheEndOfAName) {
    Character c = collector(2, 0);
    c.anclan = 21;
    // Ancient languages count among the languages, so langnum has to grow with them: 1 + 21 makes
    // 22, the last place named below.
    c.langnum += c.anclan;
    for (int place = 2; place <= 22; ++place) c.profspecific[place] = concat("Ancient ", place);
    c.profspecific[2] = "Ancient Greek";
    Rig rig;
    play(rig, {}, declineall);
    augmentyourproficiencies(c, rig.ask);
    // The 2 proficiencies and 21 languages make 23 entries in columns of 20. Entry 3 has entry 23
    // beside it and is cut; entry 4 has no neighbour, so its name stays whole.
    EXPECT_EQ(rig.screens.at(0).row(3), " 3. Ancient Greek (Anc [5] 23. Ancient 22, Old [5]");
    EXPECT_EQ(rig.screens.at(0).row(4), " 4. Ancient 3 (Ancient Language)  [5]");
}

// Three columns grow to 24 rows with the prompt on the last one; a longer menu takes four narrower columns, and then
// five. The longest menu has 100 entries: beside Common there is room for 59 specifics, a bard's own instrument and two
// from each of 29 purchases by a musician; the other 31 of the 60 purchases and at most ten grants are proficiencies.
TEST(Proficiencies, ALongRaiseMenuStaysOnTheScreen) {
    struct Case {
        int held, instruments;
        std::vector<int> left;
        int rows, promptrow, confirmationrow;
    };
    // The sums sit at the limits: 72 is 3 x 24, 73 is one too many for three columns, 96 is 4 x
    // 24, and 100 is 5 x 20.
    const Case cases[] = {
        {30, 42, {1, 28, 55}, 24, 25, 25},
        {31, 42, {1, 21, 41, 61}, 20, 23, 22},
        {41, 55, {1, 21, 41, 61}, 24, 25, 25},
        {41, 59, {1, 17, 33, 49, 65}, 20, 23, 22},
    };
    for (const Case& test : cases) {
        Character c = collector(test.held, test.instruments);
        Rig rig;
        play(rig, {}, declineall);
        augmentyourproficiencies(c, rig.ask);

        const int entries = test.held + test.instruments;
        const Picture& menu = rig.screens.at(0);
        ASSERT_EQ(menu.rows.size(), static_cast<std::size_t>(test.promptrow)) << entries;
        EXPECT_EQ(menu.prompt,
                  concat("1 character points left.  Enhance which ability ( 1-", entries, "; \"0\" exits): "));
        for (int row = test.rows + 1; row < test.promptrow; ++row) EXPECT_EQ(menu.row(row), "") << entries;
        // Each entry starts at its place, shows its rating whole, ends before the next column or column 80 and reads
        // as no other.
        std::set<std::string> names;
        for (int number = 1; number <= entries; ++number) {
            const auto column = static_cast<std::size_t>((number - 1) / test.rows);
            const auto width = static_cast<std::size_t>((column + 1 < test.left.size() ? test.left[column + 1] : 81) -
                                                        test.left[column]);
            std::string place = menu.at(test.left[column], (number - 1) % test.rows + 1);
            // A short place is padded but a long one is not cut, so the text beyond the column is
            // still there. The checks below look at the column's own width alone.
            place.resize(std::max(place.size(), width), ' ');
            EXPECT_THAT(place.substr(0, width - 1),
                        testing::MatchesRegex(concat(padded(number), "\\. .*\\[[NA/0-9]+\\].*")))
                << entries;
            EXPECT_EQ(place[width - 1], ' ') << entries << ": " << number;
            const std::string entry = place.substr(0, width - 1);
            // The name lies between the first ". " and the last " [", so two entries that differ
            // only in number or rating count as the same.
            EXPECT_TRUE(
                names.insert(entry.substr(entry.find(". ") + 2, entry.rfind(" [") - entry.find(". ") - 2)).second)
                << entry;
        }
        EXPECT_EQ(rig.screens.at(1).rows.size(), static_cast<std::size_t>(test.confirmationrow)) << entries;
        EXPECT_EQ(rig.screens.at(1).prompt, "Okay? (Y/N) ");
    }
}

// The experience is the same for each veteran, so the tests set the level through fightermax: 9 is
// offered no high-level skills, 12 is.
Character veteran(int fighterlevel, int points) {
    Character c = fighter(points);
    c.levelxp[1] = 9'000'000;
    c.fightermax = fighterlevel;
    return c;
}

TEST(HighLevelSkills, OnlyTheLevelInTheCharactersOwnGroupCounts) {
    Character c = veteran(9, 20);
    Rig rig;
    choosehiproficiencies(c, rig.ask);
    EXPECT_TRUE(rig.screens.empty());
}

TEST(HighLevelSkills, AreBoughtAndRaised) {
    Character c = veteran(12, 16);
    c.willpower = 7;
    // The first purchase is undone by "N". After that the picks 1, 2 and 3 cost 6, 3 and 5
    // together, while "-1" and the second "1" cost nothing, and buying ends by itself with 2
    // points left. The last four answers belong to the raising phase, where one raise is paid for
    // and 1 point remains.
    Rig rig{"", "7", "0", "N", "-1", "1", "1", "2", "3", "Y", "2", "1", "0", "Y"};
    choosehiproficiencies(c, rig.ask);
    EXPECT_EQ(rig.screens[1].row(1), " 1. Adaptation [6]                       5. Inner Focus [5]");
    augmentyourhiproficiencies(c, rig.ask);
    EXPECT_EQ(c.charpoints, 16 - 6 - 3 - 5 - 1);

    rig.ask.clear();
    showhiproficiencies(c, rig.ask);
    EXPECT_THAT(rig.screen().row(1),
                testing::StartsWith("High-Level Skills:  Adaptation [10]; All-Around Attack [--]; "));
    EXPECT_EQ(rig.screen().row(2), "               Bravery [3]; ");
}

TEST(Proficiencies, RandomAnswersAlwaysComeThroughWithoutDebt) {
    for (int seed = 1; seed <= 12; ++seed) {
        Rig rig(seed);
        // The rig comes first because its seeded dice choose the character too, so a failing seed
        // can be played again. The points range from none to more than a character can easily
        // spend.
        Character c = veteran(20, rig.dice.pick({0, 9, 40, 600}));
        c.milieu = rig.dice.pick(every<milieucode>);
        c.kitflag[rig.dice.pick({kitnum::Soldier, kitnum::Beggar, kitnum::Explorer, kitnum::Savage})] = true;
        rig.ask.autoall = true;
        rig.player = [](const Picture&) { return "Y"; };
        // The order matters: each phase works on what the one before left in the same character,
        // and the points are checked after each step, so a debt is caught in the phase that made
        // it.
        for (const auto phase : {chooseproficiencies, choosespecifics, augmentyourproficiencies, choosehiproficiencies,
                                 augmentyourhiproficiencies}) {
            phase(c, rig.ask);
            EXPECT_GE(c.charpoints, 0);
        }
    }
}

}  // namespace
}  // namespace stargen::test
