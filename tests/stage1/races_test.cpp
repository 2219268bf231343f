/*
 * Checks which races are offered for given scores and campaign settings, and what the choice does
 * to the scores, name and sex. A case starts with unraced, which makes a character without race or
 * sex and applies a Preparation to it. Then racesoffered is asked for the list, or chooserace is
 * run with answers, followed by choosesex where the sex matters. Scores are in the order Strength,
 * Dexterity, Constitution, Intelligence, Wisdom, Charisma.
 */
#include "stage1/person/sex.h"
#include "stage1/races/race_list.h"
#include "stage1/races/race_menu.h"
#include "tests/stage1/script.h"

namespace stargen::test {
namespace {

using namespace stage1;
using enum racecode;

using Preparation = void (*)(Character&);

void planar(Character& c) {
    c.milieu = milieucode::Planescape;
    c.planar = c.allowanimalfolk = true;
}
void native(Character& c) { c.ravenloftnatives = true; }
void krynn(Character& c) { c.milieu = milieucode::Dragonlance; }
void typedfinal(Character& c) { c.dicemethod = dicecode::TypedFinal; }
// Changes nothing; unraced calls its setup without a test for null, so a case with no settings
// needs this.
void plain(Character&) {}

Character unraced(const Scores& scores, Preparation setup) {
    Character c = rolled(scores, NoRace);
    c.sex = sexcode::NoSex;
    setup(c);
    return c;
}

TEST(Races, TheCampaignAndTheScoresDecideTheOffer) {
    struct Case {
        Scores scores;
        Preparation setup;
        std::vector<racecode> in, out;
    };
    // Rows with equal scores differ only by campaign. At 14 throughout, Shedu is offered to a
    // planar character, but not with Planescape alone or without psionics.
    const Case cases[] = {
        {{9, 9, 18, 9, 9, 18}, plain, {}, {Human}},
        {{12, 12, 10, 12, 12, 12}, plain, {Halfling, Centaur, Githzerai}, {Dwarf, Tiefling, Kender, AnimalFolk}},
        {{9, 9, 12, 18, 9, 9}, plain, {Elf, MongrelFolk}, {Gnome, Dwarf}},
        {{12, 12, 11, 12, 12, 12}, typedfinal, {Human}, {Dwarf}},
        {allscores(14), krynn, {SilvanestiElf, Minotaur, HalfOrc}, {Elf, Satyr, Firbolg, IrdaOgre}},
        {allscores(14), planar, {Bariaur, Genasi, Shedu, AnimalFolk}, {Kender}},
        {allscores(14), [](Character& c) { c.milieu = milieucode::Planescape; }, {Orc}, {Githzerai, Shedu, Tiefling}},
        {allscores(14), [](Character& c) { c.beginner = true; }, {HalfOgre}, {Aarakocra}},
        {allscores(14), [](Character& c) { c.nopsionics = true; }, {Lammasu}, {Shedu}},
        {allscores(14),
         [](Character& c) { c.ravenloftraces = racerulecode::StrictRequirements; },
         {Elf, Dwarf},
         {Gnome, HalfOrc}},
        {allscores(14), [](Character& c) { c.ravenloftraces = racerulecode::UsualRaces; }, {Gnome, Kobold}, {Orc}},
    };
    for (const Case& each : cases) {
        const RaceMenu menu = racesoffered(unraced(each.scores, each.setup));
        const std::vector<racecode> offered(menu.begin(), menu.end());
        // The lists are partial: races in neither one are not checked, and the first case, with
        // nothing required, tests only that Human is missing.
        EXPECT_THAT(offered, testing::IsSupersetOf(each.in));
        EXPECT_THAT(offered, testing::Each(Not(testing::AnyOfArray(each.out))));
    }
}

TEST(Races, TheChoiceAdjustsTheScores) {
    struct Case {
        Scores before;
        Preparation setup;
        Lines answers;
        std::vector<int> after;
        int plus;
        std::string name;
    };
    // A first Dwarf gains a point of Constitution, while Charisma stays at 3 instead of falling to
    // 2. With typed final scores nothing is adjusted, but Dexterity drops from 18 to 17. A
    // Half-Orc's Strength goes from 15 to 16; from 17 it stays at 17 and strengthplus becomes 1
    // instead.
    const Case cases[] = {
        {{12, 18, 12, 12, 12, 3}, plain, {"@Dwarf"}, {12, 18, 13, 12, 12, 3}, 0, "Dwarf"},
        {{12, 18, 12, 12, 12, 12}, typedfinal, {"@Dwarf"}, {12, 17, 12, 12, 12, 12}, 0, "Dwarf"},
        {{15, 12, 12, 12, 12, 12}, plain, {"@Half-Orc"}, {16, 12, 13, 12, 12, 10}, 0, "Half-Orc"},
        {{17, 12, 12, 12, 12, 12}, plain, {"@Half-Orc"}, {17, 12, 13, 12, 12, 10}, 1, "Half-Orc"},
        {{17, 12, 12, 12, 12, 12}, plain, {"@Orc"}, {18, 12, 12, 12, 12, 10}, 0, "Orc"},
        {{16, 12, 12, 12, 12, 12}, plain, {"@Giff"}, {16, 11, 12, 11, 12, 12}, 2, "Giff"},
        {{12, 12, 12, 18, 12, 12}, plain, {"@Gnome"}, {12, 12, 12, 18, 11, 12}, 0, "Gnome"},
        {allscores(12), plain, {"@Mongrel Folk", "5", "4"}, {12, 12, 12, 11, 13, 11}, 0, "Mongrel Folk"},
        {allscores(12), krynn, {"@Silvanesti Elf"}, {12, 12, 12, 12, 12, 12}, 0, "Silvanesti Elf"},
        {{12, 4, 12, 4, 12, 12}, planar, {"@Genasi", "1", "3", "4", "2"}, {13, 4, 13, 4, 11, 11}, 0, "Earth Genasi"},
        {allscores(12), planar, {"@Animal Folk", "x", "8"}, {11, 13, 12, 13, 12, 11}, 0, "Monkey Folk"},
        {{8, 8, 12, 8, 12, 12},
         native,
         {"@Human", "?", "y", "1", "5", "7", "2", "34"},
         {8, 8, 13, 9, 13, 10},
         0,
         "Half-Vistani (Equaar)"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Character c = unraced(each.before, each.setup);
        Rig rig;
        // An answer such as @Dwarf names an entry instead of giving its number, so the answers go
        // through script and not through rig.type.
        script(rig, each.answers);
        chooserace(c, rig.ask);
        EXPECT_EQ(scorelist(c), each.after);
        EXPECT_EQ(c.strengthplus, each.plus);
        EXPECT_EQ(c.racename[c.racecopy].view(), each.name);
    }
}

TEST(Races, TheLongestListLeavesRoomForThePrompt) {
    Character c = unraced({16, 14, 14, 13, 14, 13}, planar);
    // All the campaign races are present and have long names, which strains the height and the
    // width of the list together.
    c.customraces = true;
    for (const racecode race : campaignraces) {
        c.racename[race] = "Very Tall Wandering Tree-Folk";
        c.racemaxlevel[race].fill(10);
    }
    Rig rig{"x"};
    chooserace(c, rig.ask);
    expectfile("stage1/expected/races.txt", screensat(rig, {0}));
}

TEST(Races, TheArrowOfALongEntryStaysClearOfTheSecondColumn) {
    // Strength 9 leaves the Bariaur only the female form, which makes the entry long, and
    // Intelligence 18 is there to be lost.
    Character c = unraced({9, 14, 14, 18, 14, 14}, planar);
    Rig rig{"x"};
    chooserace(c, rig.ask);
    EXPECT_EQ(rig.screens[0].at(38, 4), concat("  4. Bariaur (female)", cp437::downarrow, " 19. Hobgoblin"));
    EXPECT_EQ(rig.screens[0].at(45, 25), concat(cp437::downarrow, " = will lose high ability"));
}

TEST(Races, SomeRacesSettleTheSex) {
    struct Case {
        Scores before;
        Lines answers;
        sexcode sex;
        std::vector<int> after;
    };
    // The Bariaur's sex follows from the scores where only one is possible: Strength 9 leaves
    // female, Intelligence 8 and Wisdom 3 leave male. With 12 throughout the question is asked, 3
    // is refused and 1 means male. The changes differ as well: a male gains Constitution, a female
    // Intelligence and Wisdom.
    const Case cases[] = {
        {allscores(12), {"@Rogue Modron"}, sexcode::Neither, {12, 11, 13, 13, 12, 11}},
        {{12, 3, 12, 8, 3, 12}, {"@Bariaur"}, sexcode::Male, {12, 3, 13, 8, 3, 12}},
        {{9, 12, 12, 12, 12, 12}, {"@Bariaur"}, sexcode::Female, {8, 11, 12, 13, 13, 12}},
        {allscores(12), {"@Bariaur", "3", "1"}, sexcode::Male, {12, 11, 13, 12, 11, 12}},
    };
    for (const Case& each : cases) {
        Character c = unraced(each.before, planar);
        Rig rig;
        script(rig, each.answers);
        chooserace(c, rig.ask);
        // This has to follow chooserace, which may have settled the sex already; then no answer is
        // queued for it.
        choosesex(c, rig.ask);
        EXPECT_EQ(c.sex, each.sex);
        EXPECT_EQ(scorelist(c), each.after);
        // Comparing two truth values checks both directions: a female gets the title Enchantress
        // and the others must not.
        EXPECT_EQ(c.classname[classcode::Enchanter] == "Enchantress", each.sex == sexcode::Female);
    }
}

}  // namespace
}  // namespace stargen::test
