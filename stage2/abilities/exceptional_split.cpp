/*
 * Offers five ways to divide Strength between Muscle and Stamina and stores the chosen one. Each
 * half starts from unsplit, is moved by shifted one step at a time through stronger or weaker, and
 * is shown by textof. The same two lambdas serve the screen and the storing, so what was shown is
 * what is kept.
 */
#include "stage2/abilities/exceptional_split.h"

#include "core/screens/displays.h"
#include "stage2/abilities/advice.h"

namespace stargen::stage2 {
namespace {

struct Might {
    int score;
    int percentile = 0;  // of an 18
};

// 18/95 goes to 18/100, and only the next step reaches 19.
Might stronger(Might might) {
    if (might.score == 17) return {18, 10};
    if (might.score == 18 && might.percentile < 100) return {18, std::min(might.percentile + 10, 100)};
    return {might.score + 1};
}

// From 18/10 or less a step drops to 17, and no score falls below 1.
Might weaker(Might might) {
    if (might.score == 19) return {18, 100};
    if (might.score == 18 && might.percentile > 10) return {18, might.percentile - 10};
    return {std::max(might.score - 1, 1)};
}

Might shifted(Might might, int points) {
    // Stepping alone would take 18/85 to 18/95 and then stop at 18/100; twenty per cent passes
    // 100, so two points give 19.
    if (points == 2 && between(might.percentile, 81, 90)) return {19};
    for (; points > 0; --points) might = stronger(might);
    for (; points < 0; ++points) might = weaker(might);
    return might;
}

// A half before any points are moved. The bought bonus takes a 17 only as far as 18/01.
Might unsplit(const Character& c, bool bonus) {
    const Might strength{c.strength, c.strength == 18 ? int{c.estrstrength} : 0};
    if (!bonus) return strength;
    return strength.score == 17 ? Might{18, 1} : stronger(strength);
}

std::string textof(Might might) {
    return concat(might.score, might.score == 18 ? percentiletext(might.percentile) : "");
}

}  // namespace

void exceptionalsplit(Character& c, Dialogue& ask) {
    // Option 3 moves nothing. From 18/50 without bonuses, option 5 gives Muscle 18/70 and Stamina
    // 18/30.
    constexpr int even = 3;
    const auto muscle = [&](int option) {
        return shifted(unsplit(c, c.racemoremuscles || c.classmoremuscles), option - even);
    };
    const auto stamina = [&](int option) {
        return shifted(unsplit(c, c.racestaminabonus || c.classstaminabonus), even - option);
    };

    const int chosen = ask.number(1, 5, [&] {
        ask.clear();
        showheader(c, ask);
        for (int option = 1; option <= 5; ++option) {
            ask.line(option, ". Muscle=", textof(muscle(option)), " <--> ", "Stamina=", textof(stamina(option)));
        }
        ask.line();
        subadvice(c, subabilitycode::Muscle, c.strength + 2, c.strength - 2, ask);
        ask.write("Enter your choice (1-5): ");
    });
    c.muscle = muscle(chosen).score;
    c.estrmuscle = muscle(chosen).percentile;
    c.stamina = stamina(chosen).score;
    c.estrstamina = stamina(chosen).percentile;
}

}  // namespace stargen::stage2
