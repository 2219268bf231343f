/*
 * Asks how many points of advantages or disadvantages a priest or wizard has agreed with the
 * referee, and keeps only the number. Disadvantages go through earn, which adds to c.charpoints,
 * and advantages through spend, which takes from it; both ask by way of askpoints. Points earned
 * can thus pay for advantages if the disadvantages are asked first.
 */
#include "stage2/packages/referee_points.h"

namespace stargen::stage2 {
namespace {

constexpr int mostdisadvantages = 50;
constexpr int reasonabledisadvantages = 20;
constexpr int cheapestadvantage = 2;

// Returns a number from 0 to `most`. Zero is a valid answer and also stands in when the question
// yields no value.
int askpoints(Dialogue& ask, int most, std::initializer_list<std::string_view> invitation) {
    const Question question{.low = 0, .high = most, .onback = OnBack::AskAgain, .draws = std::pair{0, 15}};
    const auto show = [&] {
        ask.clear();
        ask.lines(invitation);
        ask.lines({"  You will need to work these out with your referee.", ""});
        ask.write("How many points do you want for these? (0-", most, ") ");
    };
    return ask.choose(question, show).value_or(0);
}

// Up to 20 points are taken at once; 21 to 50 must be confirmed. Only after a No does the whole
// question start again, and charpoints is untouched until an answer stands.
int earn(Character& c, Dialogue& ask, std::string_view invitation) {
    const auto standsby = [&] {
        ask.line();
        ask.write("Isn't that a lot? (Y/N) ");
        return ask.typedyesno() == Reply::No;
    };
    for (;;) {
        const int points = askpoints(ask, mostdisadvantages, {invitation});
        if (points > reasonabledisadvantages && !standsby()) continue;
        c.charpoints += points;
        return points;
    }
}

// The pool itself is the upper limit, so it cannot fall below zero: with 12 points, an answer of 5
// leaves 7 and returns 5.
int spend(Character& c, Dialogue& ask, std::initializer_list<std::string_view> invitation) {
    const int points = askpoints(ask, c.charpoints, invitation);
    c.charpoints -= points;
    return points;
}

}  // namespace

void priestdisadvantages(Character& c, Dialogue& ask) {
    if (c.ispriest) c.priestdisadv = earn(c, ask, "You may select some more priestly disadvantages.");
}

void wizarddisadvantages(Character& c, Dialogue& ask) {
    if (c.iswizard) c.wizarddisadv = earn(c, ask, "You may select some more wizardly disadvantages.");
}

void priestadvantages(Character& c, Dialogue& ask) {
    // With fewer than 2 points the question is skipped and priestadv keeps its value.
    if (!c.ispriest || c.charpoints < cheapestadvantage) return;
    c.priestadv = spend(c, ask,
                        {"You may select some more priestly advantages.",
                         "  These typically include special magics usable however-often."});
}

void wizardadvantages(Character& c, Dialogue& ask) {
    if (!c.iswizard || c.charpoints < cheapestadvantage) return;
    c.wizardadv = spend(c, ask, {"You may select some more wizardly advantages."});
}

}  // namespace stargen::stage2
