/*
 * Settles the character's sex and what follows from it. choosesex first tries forcedsex, and asks
 * with a menu where that returns NoSex. A Bariaur's scores then change by sex, so bariaursexes and
 * the class must already be set.
 */
#include "stage1/person/sex.h"

#include "stage1/prompts.h"
#include "stage1/scores/scores.h"

namespace stargen::stage1 {
namespace {

using enum racecode;
using enum sexcode;

sexcode forcedsex(const Character& c) {
    if (c.race == RogueModron) return Neither;
    if (c.race != Bariaur) return NoSex;
    // With both sexes open, or neither, the class decides below, and failing that the menu.
    if (c.bariaursexes.has(Male) != c.bariaursexes.has(Female)) return c.bariaursexes.has(Male) ? Male : Female;

    using enum classcode;
    if (oneof(c.charclass, {Paladin, Ranger})) return Male;
    return c.charclass == Magician || ClassSet::range(Abjurer, Transmuter).has(c.charclass) ? Female : NoSex;
}

std::string_view remark(const Character& c) {
    if (c.race == Swanmay) return "There might be male swanmays somewhere.";
    if (c.race == Satyr) return "There might be female satyrs somewhere.";
    if (c.race == Minotaur && c.milieu != milieucode::Dragonlance) return "There are female minotaurs on some worlds.";
    return "";
}

void showsexmenu(const Character& c, Screen& screen) {
    screen.clear();
    screen.line("Choose your ", c.racename[c.race], "'s sex: ");
    screen.lines({"   1.  Male", "   2.  Female", ""});
    if (!remark(c).empty()) screen.lines({remark(c), ""});
    screen.write(enterchoice);
}

void adjustbariaur(Character& c) {
    // Final scores that are typed in already hold these changes.
    if (oneof(c.dicemethod, {dicecode::TypedFinal, dicecode::RaceAndClassFirst})) return;
    if (c.sex == Male) {
        // A male's Strength bonus is kept as a plus, apart from the score.
        c.strengthplus = 1;
        addscores(c, {.dexterity = -1, .constitution = 1, .wisdom = -1});
    } else {
        addscores(c, {.strength = -1, .dexterity = -1, .intelligence = 1, .wisdom = 1});
    }
    raisescores(c, lowestscores);
}

}  // namespace

void choosesex(Character& c, Dialogue& ask) {
    c.sex = forcedsex(c);
    if (c.sex == NoSex) {
        const auto answer = ask.choose({1, 2}, [&] { showsexmenu(c, ask); });
        // Without an answer the sex stays NoSex, and neither the scores nor the class name change.
        if (!answer) return;
        c.sex = codeof<sexcode>(*answer);
    }
    if (c.race == Bariaur) adjustbariaur(c);
    if (c.sex == Female) c.classname[classcode::Enchanter] = "Enchantress";
    ask.clear();
}

}  // namespace stargen::stage1
