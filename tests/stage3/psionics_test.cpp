/*
 * Puts a scripted player through the psionics questions of stage 3 and checks both the screens
 * shown and the powers recorded in the character. A test builds a Character, usually with
 * psionicist, passes it with the rig's ask to choosepsionics, psionicmodes or wildtalent, and
 * reads the outcome from both. Typed answers are served before the rig's player function takes
 * over, and screen n is the one that answer n was given to, so an answer added to a script shifts
 * the screen indexes after it.
 */
#include "stage3/psionics/psionics.h"

#include <set>

#include "core/rules/experience.h"
#include "core/rules/psionic_powers.h"
#include "core/rules/specials.h"
#include "stage3/psionics/power_menus.h"
#include "stage3/psionics/wild_talent.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using namespace stage3;
using enum disciplinecode;
using enum PowerKind;

// The level is not set directly but follows from the experience total, which is put exactly on the
// table's value for that level.
Character psionicist(int level) {
    Character c = makecharacter(racecode::Human, classcode::Psionicist);
    c.levelxp[1] = psionicistxp[level];
    return c;
}

// Answers with the number of each named entry in turn, and with "x" when they are used up.
void choosebyname(Rig& rig, std::deque<std::string> names) {
    // The lambda owns its copy of the queue, and mutable lets that copy shrink from one question
    // to the next.
    rig.player = [names](const Picture& screen) mutable -> std::string {
        if (names.empty()) return "x";
        const std::string text = screen.text();
        // The first entry that begins with the name wins, so "Soften" or "[Research" is enough for
        // a longer one. The number is read from the two places before the dot: " 1" gives 1, since
        // stoi skips the blank, and "12" gives 12. A name missing from the screen is used up as
        // well and answered with "x".
        const std::size_t dot = text.find(". " + names.front());
        names.pop_front();
        return dot == text.npos ? "x" : concat(std::stoi(text.substr(dot - 2, 2)));
    };
}

TEST(PsionicCatalogue, EveryPrerequisiteIsAPowerThatCanBeHeld) {
    EXPECT_EQ(powersof(Science).size(), 67U);
    EXPECT_EQ(powersof(Devotion).size(), 184U);
    std::set<std::string_view> learnable{""};
    // Each pass adds the powers whose needs are already learnable, and an addition counts at once
    // for the entries after it. Sciences come first, so a science that needs a devotion may have
    // to wait for the next pass. By the fifth pass nothing may be left over, which also fails a
    // power that needs a withdrawn one, or two powers that need each other.
    for (int pass = 0; pass < 5; ++pass) {
        for (const PowerKind kind : {Science, Devotion}) {
            for (const Power& power : powersof(kind)) {
                if (power.entry->withdrawn) continue;
                const bool met = std::ranges::all_of(power.entry->needs, [&](auto n) { return learnable.contains(n); });
                if (met) learnable.insert(power.entry->name());
                EXPECT_TRUE(met || pass < 4) << power.entry->text;
            }
        }
    }
}

TEST(PsionicsPhase, ThePreferenceHoldsForTheRunUntilTheUserGoesBack) {
    PsionicPreference preference;
    Character first = psionicist(1), second = psionicist(2), third = psionicist(2);
    first.psionicmax = second.psionicmax = 3;
    Rig rig{"3", "1", "??"};
    choosepsionics(first, rig.ask, preference);
    EXPECT_EQ(rig.screens[0].row(2), "  1.  Assign all of them now (Levels 1-3)");
    // The same rig goes on without new typed answers: the preference kept from the first character
    // settles the question for the second.
    choosepsionics(second, rig.ask, preference);
    EXPECT_TRUE(second.psiassignall);
    EXPECT_EQ(second.psiassignlevels, 3);

    // The preference is still set here, so its being empty afterwards shows that "x" clears it and
    // the question can come up again.
    Rig back{"x"};
    choosepsionics(third, back.ask, preference);
    EXPECT_TRUE(back.ask.goback);
    EXPECT_FALSE(preference);
}

TEST(PsionicsPhase, ADualClassDecidesLaterOrGetsItsWholePhase) {
    // The expected 5 counts the levels spent as a psionicist, not the character level of 2 + 5 = 7
    // at which they end.
    for (const auto& [answer, levels] : {std::pair{"2", 0}, {"1", 5}}) {
        Character c = makedualclass({{classcode::Fighter, 2}, {classcode::Psionicist, 5}, {classcode::Thief, 30}});
        PsionicPreference preference;
        Rig rig{answer, "??"};
        choosepsionics(c, rig.ask, preference);
        EXPECT_EQ(rig.screens[0].row(3), "  2.  Decide later.");
        EXPECT_EQ(c.psiassignlevels, levels);
    }
}

TEST(PsionicsPhase, MenusFollowPrerequisitesSourcesAndBalance) {
    Character c = psionicist(3);
    c.race = racecode::Shedu;
    c.willandwaypsionics = false;
    PsionicPreference preference = false;
    // These three numbers answer screens 0 to 2: Psychokinesis, the same again, which is taken by
    // then, and Telepathy. The names start at screen 3: one science and three devotions for level
    // 1, two devotions for level 2 on screens 7 and 8, and the science of level 3 on screen 9,
    // where the names have run out and "x" ends the phase.
    Rig rig{"2", "2", "5"};
    choosebyname(rig, {"Telekinesis", "Soften", "[Research", "Levitation", "Empathy", "ESP"});
    choosepsionics(c, rig.ask, preference);
    const auto screen = [&](int n) { return rig.screens.at(n).text(); };

    EXPECT_THAT(screen(1), HasSubstr("1. Clairsentience\n\n3. Psychometabolism"));
    EXPECT_THAT(screen(1), HasSubstr("5. Telepathy (Shedu favorite)"));
    EXPECT_EQ(rig.screens[3].row(1), " 1. Telekinesis                         2. [Research Psychokinesis] ");
    EXPECT_EQ(rig.screens[3].row(24), "Best: Telekinesis; ");
    EXPECT_THAT(screen(4), HasSubstr("Compact [DK]"));
    EXPECT_THAT(screen(4), Not(HasSubstr("[WW]")));
    EXPECT_THAT(screen(4), Not(HasSubstr("Empathy"))) << "Telepathy comes at level 2";
    EXPECT_THAT(screen(6), Not(HasSubstr("[Research")));
    // Research was taken on screen 5 and is gone from screen 6, the same level; level 2 begins
    // with screen 7 and offers it again.
    EXPECT_THAT(screen(7), HasSubstr("[Research Psychokinesis]"));
    EXPECT_THAT(screen(7), Not(HasSubstr("Attraction"))) << "it needs Mindlink";
    EXPECT_THAT(screen(9), HasSubstr("Science for character level 3"));
    EXPECT_THAT(screen(9), HasSubstr("Disintegration"));
    EXPECT_THAT(screen(9), Not(HasSubstr("Detonate")));
    // Psychokinesis has one science so far, Telekinesis, so one for Telepathy would make it 1 to
    // 1.
    EXPECT_THAT(screen(9), Not(HasSubstr("Mindlink"))) << "Telepathy would draw level with the primary discipline";
    EXPECT_EQ(c.devotiondisc[1], Psychokinesis);
    EXPECT_EQ(c.devotions[Telepathy][10], 2);
}

TEST(PsionicsPhase, AWholeCareerComesThroughAtRandom) {
    for (int seed = 0; seed < 5; ++seed) {
        Character c = psionicist(30);
        c.psychicadept = true;
        applyability(c, specialcode::Contact);
        PsionicPreference preference;
        Rig rig(seed);
        rig.ask.autoall = true;
        choosepsionics(c, rig.ask, preference);
        // The set drops duplicates, so a discipline chosen twice would make the count fall short
        // of five.
        EXPECT_EQ(std::set(c.psidisciplines.begin(), c.psidisciplines.end()).size(), 5U);
        EXPECT_EQ(std::ranges::count(c.defensepicked, true), 5);
        for (const Power& power : powersof(Devotion)) {
            // A level of 0 stands for a power that was not gained; any other must not lie below
            // the level the power itself asks for.
            const int level = gainedat(c, power);
            EXPECT_TRUE(level == 0 || (level >= power.entry->level && !power.entry->withdrawn)) << power.entry->text;
        }
        EXPECT_EQ(c.devotions[Psychometabolism][3], 0) << "Aging is for the evil";
    }
}

TEST(PsionicsPhase, LongMenusTakeMoreColumnsAndKeepThePromptClear) {
    const std::vector<Power> devotions = powersof(Devotion);
    const struct {
        int entries, column, row;
        std::string_view entry;
        int promptrow;
    } cases[] = {
        {44, 40, 1, "23. Sensitivity to Observation [WW]", 24},
        {66, 27, 1, "23. Sensitivity to Observa", 24},
        {100, 17, 15, "35. C Body", 24},
        {132, 1, 1, " 1. All-Roun", 24},
        {184, 1, 26, "26. PsiSen", 28},
    };
    for (const auto& each : cases) {
        Menu<Power> menu;
        for (int n = 0; n < each.entries; ++n) menu.add(devotions[n]);
        Rig rig;
        showdevotionmenu(rig.ask, menu, 9);
        EXPECT_THAT(rig.screen().at(each.column, each.row), testing::StartsWith(each.entry));
        EXPECT_EQ(rig.ask.row(), each.promptrow);
    }
}

// "x" at a menu whose prompt stands on the last row but one leaves the cursor on the last row, from where the phase
// starts again without ending a line, which would scroll the screen.
TEST(PsionicsPhase, GoingBackFromAFullMenuScrollsNothing) {
    Character c = psionicist(9);
    c.psionicmax = 9;
    PsionicPreference preference;
    Rig rig;
    // The exchange runs only when the screen has 24 rows, so the flag is not spent on a shorter
    // menu. It stays set for the second call, which therefore gets "?" throughout and comes to its
    // end.
    rig.player = [&, wentback = false](const Picture& screen) mutable -> std::string {
        return screen.rows.size() == 24 && !std::exchange(wentback, true) ? "x" : "?";
    };
    choosepsionics(c, rig.ask, preference);
    ASSERT_TRUE(rig.ask.goback);
    EXPECT_EQ(rig.ask.row(), 25);
    choosepsionics(c, rig.ask, preference);
    EXPECT_FALSE(rig.ask.goback);
    EXPECT_TRUE(rig.console.overruns.empty());
}

TEST(PsionicsPhase, AWildTalentGetsThreeModesAndANonAdventurerOne) {
    for (const auto& [charclass, modes] : {std::pair{classcode::Fighter, 3}, {classcode::NonAdventurer, 1}}) {
        Character c = makecharacter(racecode::Human, charclass);
        c.haswildtalent = true;
        applyability(c, specialcode::Contact);
        Rig rig{"??"};
        psionicmodes(c, rig.ask);
        EXPECT_EQ(rig.screens[0].row(3), modes == 1 ? "What attack? " : "What attack will you acquire at level 1? ");
        EXPECT_EQ(std::ranges::count(c.attackpicked, true), modes);
        EXPECT_EQ(std::ranges::count(c.defensepicked, true), modes);
    }
}

TEST(PsionicsPhase, APsionicistWithAWildTalentGetsThePowersOfItsOwnLevels) {
    Character c = psionicist(1);
    c.haswildtalent = true;
    applyability(c, specialcode::Contact);
    PsionicPreference preference = false;
    Rig rig{"??"};
    choosepsionics(c, rig.ask, preference);
    EXPECT_EQ(c.psiassignlevels, 1);
    int powers = 0;
    for (const PowerKind kind : {Science, Devotion}) {
        for (const Power& power : powersof(kind)) powers += gainedat(c, power) > 0 ? 1 : 0;
    }
    // One science and three devotions are what level 1 grants; a wild talent must not add the
    // picks of a further level.
    EXPECT_LE(powers, 1 + 3);
    EXPECT_EQ(c.sciencedisc[2], NoDiscipline);
}

TEST(PsionicsPhase, ARandomAnswerThatHitsATakenModeIsDrawnAgain) {
    Character c = psionicist(3);
    c.psionicistrules = false;
    c.contactattackmodes = true;
    c.psiassignlevels = 3;
    Rig rig{"1", "?"};
    // The typed "1" takes a mode for good, and the random answer has to pass over draws that hit
    // it until the 2 yields Mind Thrust.
    rig.dice.loaded = {0, 0, 2};
    psionicmodes(c, rig.ask);
    EXPECT_EQ(c.attackmodes[2], attackmodecode::MindThrust);
}

TEST(WildTalentDraw, IsAlwaysAStandardPower) {
    Rig rig(1);
    rig.ask.autoall = true;
    Character c;
    for (int draw = 0; draw < 200; ++draw) {
        wildtalent(c, rig.ask);
        EXPECT_FALSE(contains(c.wildtalentname, "[") || contains(c.wildtalentname, "DROP")) << c.wildtalentname.view();
    }
}

TEST(WildTalentDraw, AFamiliarHasItsOwnWithADefense) {
    Character c;
    c.familiarhastalent = true;
    // The "N" turns down the first talent, All-Round Vision, and the "Y" accepts the second, which
    // goes to the familiar's fields and leaves the character's own name empty.
    Rig rig{"N", "Y"};
    rig.dice.loaded = {1, 0, 0, 0, 0, 3};
    wildtalent(c, rig.ask);
    EXPECT_EQ(rig.screens[0].row(1), "Your familiar&s wild psionics: All-Round Vision (8;5/2)");
    EXPECT_EQ(c.wildcattalent, "Aura Sight (7;9/3)");
    EXPECT_EQ(c.wildcatdefense, "Tower of Iron Will");
    EXPECT_TRUE(c.wildtalentname.empty());
}

}  // namespace
}  // namespace stargen::test
