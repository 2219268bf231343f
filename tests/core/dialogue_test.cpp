/*
 * Checks the questions that a Dialogue asks, with typed lines fed in through a Rig and the dice
 * loaded where an answer is drawn. The tests go from reading single numbers to refused and random
 * answers, the row breaks after them, and going back. What an answer sets, such as goback or the
 * automatic modes, stays on the dialogue for later questions, so within a test the order of calls
 * matters.
 */
#include "core/screens/phase.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

const Show prompt = [] {};

TEST(Dialogue, ReadsNumbersOfThreeCharactersAtMost) {
    // Sign and digits together may take three characters, so -100 is no number. A blank at either
    // end spoils the line, and -+1 is read as -1 although +-5 and --5 are refused.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"07", 7},    {"+5", 5},    {"-0", 0},  {"-12", -12}, {"-+1", -1}, {"999", 999},
        {"1000", {}}, {"-100", {}}, {"", {}},   {" 5", {}},   {"5 ", {}},  {"+-5", {}},
        {"--5", {}},  {"xx", {}},   {"5x", {}}, {"-", {}},    {" ?", {}},  {"?1", {}},
    };
    for (const auto& [line, expected] : cases) {
        Rig rig{line};
        rig.ask.getnumber(1, 3);
        EXPECT_EQ(rig.ask.gotnumber ? std::optional(rig.ask.numbergot) : std::nullopt, expected) << line;
        EXPECT_FALSE(rig.ask.goback) << line;
    }
}

TEST(Dialogue, AsksAgainUntilTheAnswerIsAcceptable) {
    // The first question uses up the empty line, 9 (out of range), 2 (even) and 3. The exit 0
    // counts though it lies outside 1 to 5, and X goes back.
    Rig rig{"", "9", "2", "3", "0", "X"};
    const Question odd{.low = 1, .high = 5, .accepts = [](int n) { return n % 2 == 1; }, .exit = 0};
    EXPECT_EQ(rig.ask.choose(odd, prompt), 3);
    EXPECT_EQ(rig.ask.choose(odd, prompt), 0);
    EXPECT_EQ(rig.ask.choose(odd, prompt), std::nullopt);
    EXPECT_TRUE(rig.ask.goback);
    EXPECT_EQ(errorof([&] { rig.ask.choose(odd, prompt); }), 100) << "the input has ended";
}

TEST(Dialogue, TwoQuestionMarksAnswerNumbersAndThreeAnswerEverything) {
    Rig rig{"??", "Yes", "n", "???", "Y"};
    rig.dice.loaded = {3, 0, 1, 1};
    EXPECT_EQ(rig.ask.number(1, 4, prompt), 4);
    EXPECT_EQ(rig.ask.number(7, 9, prompt), 7);
    EXPECT_FALSE(rig.ask.confirm(prompt));

    rig.ask.autophase = false;
    EXPECT_EQ(rig.ask.number(1, 4, prompt), 2);
    EXPECT_TRUE(rig.ask.confirm(prompt));
    EXPECT_EQ(rig.typed.size(), 1U);
    EXPECT_TRUE(rig.ask.confirmtyped(prompt));
}

TEST(Dialogue, ARefusedRandomAnswerIsDrawnAgainWithADot) {
    Rig rig{"?"};
    // These draws are 1, 2, 1 and 3; the first three are refused and leave a dot each.
    rig.dice.loaded = {0, 1, 0, 2};
    EXPECT_EQ(
        rig.ask.choose(
            {.low = 1, .high = 3, .accepts = [](int n) { return n == 3; }, .drawagain = DrawAgain::AfterQuestionMark},
            prompt),
        3);
    EXPECT_EQ(rig.screen().prompt, "...");
}

TEST(Dialogue, ARandomAnswerLeavesAMenuWithNothingToChoose) {
    for (const char* answer : {"?", "??", "???"}) {
        Rig rig{answer, answer};
        EXPECT_EQ(rig.ask.choose({.low = 1, .high = 9, .accepts = [](int) { return false; }, .exit = 0}, prompt), 0);
        // A range with nothing in it and no exit gives no answer, yet goback stays false, so an
        // empty result alone does not mean going back.
        EXPECT_EQ(rig.ask.choose({.low = 1, .high = 0}, prompt), std::nullopt);
        EXPECT_FALSE(rig.ask.goback);
    }
}

// A typed answer ends its line; a drawn one leaves the cursor behind its prompt. What follows goes on on that row, and
// starts the next where the row has no room for it: the next prompt, or a dot of an answer drawn again.
TEST(Dialogue, WhatFollowsADrawnAnswerStartsTheNextRowWhereItHasNoRoom) {
    const std::string wide(60, '-'), wider(77, '-');
    const auto asknumber = [](Dialogue& ask, std::string_view text) { ask.number(1, 4, [&] { ask.write(text); }); };
    const auto askyesno = [](Dialogue& ask, std::string_view text) { ask.confirm([&] { ask.write(text); }); };
    const Question secondonly{
        .low = 1, .high = 2, .accepts = [](int n) { return n == 2; }, .drawagain = DrawAgain::Always};
    struct Case {
        const char* what;
        std::vector<std::string> typed;
        std::function<void(Dialogue&)> ask;
        std::vector<std::string> rows;
    };
    // With 80 columns, 60 dashes and a 16-character prompt end at 76, and 16 more would reach 92,
    // so the next prompt starts a row. After 77 dashes two dots fit, and the third begins the next
    // row.
    const Case cases[] = {
        {"numbers",
         {"??"},
         [&](Dialogue& ask) {
             asknumber(ask, "Which? "), asknumber(ask, wide), asknumber(ask, "How many? (1-4) ");
             asknumber(ask, "And then? (1-4) ");
         },
         {"Which? ??", wide + "How many? (1-4) ", "And then? (1-4) "}},
        {"yes or no",
         {"???"},
         [&](Dialogue& ask) {
             asknumber(ask, "Which? "), askyesno(ask, wide), askyesno(ask, "Sure? (Y/N) ");
             askyesno(ask, "Really sure? (Y/N) ");
         },
         {"Which? ???", wide + "Sure? (Y/N) ", "Really sure? (Y/N) "}},
        {"answers drawn again",
         {"??"},
         [&](Dialogue& ask) {
             asknumber(ask, "Which? "), ask.choose(secondonly, [&] { ask.write(wider); }), asknumber(ask, "Next? ");
         },
         {"Which? ??", wider + "..", ".Next? "}},
    };
    for (const auto& [what, typed, ask, rows] : cases) {
        Rig rig;
        rig.type(typed);
        // In the last case the first 0 answers "Which? ", three more are refused with a dot each,
        // and 1 gives the 2 that is accepted.
        rig.dice.loaded = {0, 0, 0, 0, 1};
        ask(rig.ask);
        EXPECT_EQ(rig.screen().rows, rows) << what;
        EXPECT_TRUE(rig.console.overruns.empty()) << what;
    }
}

// Outside the code page a typed character is a "?", which must not pass for a random answer.
TEST(Dialogue, AnAnswerTypedWithAForeignCharacterIsAskedAgain) {
    for (const char* foreign : {"\u20AC", "\u20AC\u20AC", "\u20AC\u20AC\u20AC", "?\U0001F600"}) {
        Rig rig{foreign, "2", foreign, "n", foreign, "y"};
        int asked = 0;
        const Show ask = [&] { ++asked; };
        EXPECT_EQ(rig.ask.number(1, 4, ask), 2) << foreign;
        EXPECT_FALSE(rig.ask.confirm(ask)) << foreign;
        EXPECT_TRUE(rig.ask.confirmtyped(ask)) << foreign;
        EXPECT_EQ(asked, 6) << foreign;
        EXPECT_FALSE(rig.ask.automatic()) << foreign;
        EXPECT_EQ(rig.dice.drawsleft, Rig().dice.drawsleft) << foreign << ": nothing is drawn";
    }

    Rig rig{"Zo\u20AC"};
    rig.ask.write("Name: ");
    EXPECT_EQ(rig.ask.readline(), "Zo?");
    EXPECT_EQ(rig.screen().row(1), "Name: Zo?");
}

TEST(Dialogue, GoingBackRestoresTheWholeCharacter) {
    Rig rig{"2", "x", "3", "???"};
    Character c;
    c.charpoints = 10;
    redoable(c, rig.ask, [](Character& c, Dialogue& ask) {
        const int bought = ask.number(1, 5, prompt);
        c.charpoints -= bought;
        c.dailybonus[bought] = true;
        ask.choose({1, 1}, prompt);
    });
    EXPECT_EQ(c.charpoints, 7);
    EXPECT_FALSE(c.dailybonus[2]);
    EXPECT_TRUE(rig.ask.autoall);
}

}  // namespace
}  // namespace stargen::test
