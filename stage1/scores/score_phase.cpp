/*
 * Asks for a dice method, then generates scores with it until the user accepts a set or goes back.
 * choosedicemethod stores the method in the character, where rollabilities reads it, so it has to
 * run first. Each set is written to the character before the races and class hints are worked out
 * from it.
 */
#include "stage1/scores/score_phase.h"

#include "stage1/classes/minimums.h"
#include "stage1/races/race_list.h"
#include "stage1/scores/dice_methods.h"

namespace stargen::stage1 {
namespace {

void showmethodmenu(const Character& c, Screen& screen) {
    screen.clear();
    screen.lines({
        "How do you want to generate your dice rolls? ",
        "",
        " 1. Method I: 3d6, in order",
        " 2. Method II: Higher of two 3d6, in order",
        " 3. Method III: 3d6, arrange as desired",
        " 4. Method IV: Best 6 of 12 3d6 rolls, arrange as desired",
        " 5. Method V: Best 3 of 4 dice, arrange as desired",
        " 6. Method VI: Start each ability at 8, add 7 d6",
        " 7. Method VII: Distribute 75 points, roll extraordinary strength",
        " 8. Method VIII:Assign 24d6 among 6 scores",
        " 9. Method IX: Roll for total points and maximum scores",
        "10. Method X: Distribute 75 points, including extra strength",
        "11. Type in: Racial modifiers will be applied",
        "12. Type in: Racial modifiers will not be applied",
        "13. Type in: No racial modifiers, and racial limitations waived",
        "14. Choose race and class first (not quite ready...)",
        "",
    });
    if (c.beginner) screen.lines({"Methods 5 and 6 are probably the most popular.", ""});
    screen.write("Enter your choice (1-14): ");
}

// Compares the scores as they stand with the minimums of each class, whatever the race. On Krynn
// the Solamnic Knight replaces the Psionicist, so there are nine rows either way.
void showclasshints(const Character& c, Screen& screen) {
    using enum classcode;
    const auto hint = [&](std::string_view label, classcode charclass) {
        const std::string_view verdict = meets(c, classminimums(charclass)) ? "Yes" : "No";
        screen.line(label, charclass == Psionicist && c.nopsionics ? "---" : verdict);
    };
    const bool krynn = c.milieu == milieucode::Dragonlance;

    screen.moveto(1, 14);
    hint("Bard? ", Bard);
    hint("Cleric? ", Cleric);
    hint("Druid? ", Druid);
    hint("Fighter? ", Fighter);
    hint("Magician? ", Magician);
    hint("Paladin? ", Paladin);
    if (!krynn) hint("Psionicist? ", Psionicist);
    hint("Ranger? ", Ranger);
    if (krynn) hint("Solamnic Knight? ", SolamnicKnight);
    hint("Thief? ", Thief);
}

void reportnoraces(const Character& c, Dialogue& ask) {
    ask.clear();
    showstats(c, ask);
    listraces(c, {}, RaceListing::Names, ask);
    ask.writeat(45, 1, "Sorry, no available races");
    ask.writeat(47, 2, "can have these statistics.");
    ask.writeat(49, 4, "Press \"Enter\" to continue....");
    ask.readline();
}

Reply scoresokay(const Character& c, const RaceMenu& races, Dialogue& ask) {
    for (;;) {
        ask.clear();
        showstats(c, ask);
        listraces(c, races, RaceListing::Names, ask);
        showclasshints(c, ask);
        ask.writeat(1, 11, "Are these scores okay? (Y/N) ");
        // Yes, No and Back go to the caller; other input draws the screen again.
        if (const Reply reply = ask.yesno(); reply != Reply::Other) return reply;
    }
}

}  // namespace

void choosedicemethod(Character& c, Dialogue& ask) {
    // The range runs on to AllEleven, which has no row in the menu, and `accepts` refuses numbers
    // that belong to no method. Drawn answers end at TypedFinal.
    const Question question{.low = 1,
                            .high = number(dicecode::AllEleven),
                            .accepts = [](int answer) { return isvalid(codeof<dicecode>(answer)); },
                            .draws = std::pair{1, number(dicecode::TypedFinal)}};
    // Without an answer the method stays as it was.
    if (const auto answer = ask.choose(question, [&] { showmethodmenu(c, ask); })) {
        c.dicemethod = codeof<dicecode>(*answer);
    }
}

void rollabilities(Character& c, Dialogue& ask) {
    if (c.dicemethod == dicecode::RaceAndClassFirst) return;
    // Declared outside the loop so that a No keeps the rolls: the placing methods then offer the
    // same ones for another arrangement.
    Rolls rolls;
    for (Reply reply = Reply::No; reply == Reply::No;) {
        ask.workline.clear();
        ask.clear();
        setscores(c, generatescores(c.dicemethod, rolls, ask));

        const RaceMenu races = racesoffered(c);
        if (races.empty()) {
            reportnoraces(c, ask);
            // No race can take these scores, so the next round needs new rolls. `reply` is still
            // No, which repeats the loop.
            rolls.clear();
        } else {
            reply = scoresokay(c, races, ask);
        }
        // Back ends the loop just as Yes does, with the last scores left in the character; this
        // flag tells the two apart.
        ask.goback = reply == Reply::Back;
    }
}

}  // namespace stargen::stage1
