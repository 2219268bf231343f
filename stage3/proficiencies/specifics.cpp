/*
 * Asks what the countable proficiencies stand for, such as which language or which plane, and
 * stores the answers as text in profspecific at the places that specificsof gives. Most kinds are
 * typed in freely; the planes are picked by number from a list that shrinks with every choice. The
 * bought languages are added to langnum first, and they are added again on every run.
 */
#include "core/rules/proficiencies.h"
#include "core/screens/edge.h"
#include "core/screens/menu.h"
#include "stage3/proficiencies/phases.h"

namespace stargen::stage3 {
namespace {

using enum profcode;

// The planes come last, from a menu.
constexpr profcode typedkinds[] = {AncientHistory,    AncientLanguage, ModernLanguage, FutureHistory,  FutureLanguage,
                                   MusicalInstrument, AnimalTraining,  LandRiding,     AirborneRiding, Sport,
                                   FortuneTelling};

std::string question(const Character& c, const Countable& kind, int n) {
    // The count is a pointer to a member, through which the character's own number for this kind
    // is read. With a count of 2 the second question has " #2" between stem and ending; with a
    // count of 1 there is no number.
    return concat(kind.question.stem, c.*kind.count > 1 ? concat(" #", n) : "", kind.question.ending);
}

void languagehint(const Character& c, Screen& screen) {
    screen.moveto(1, 10);
    if (c.stouthalfling) screen.write("Stouts like to learn human, halfling, and dwarven languages.");
    if (c.hairfoothalfling) screen.write("Hairfeet like to learn human, halfling, and elfish languages.");
}

void typespecifics(Character& c, Dialogue& ask, const Countable& kind) {
    for (int n = 1; const int place : specificsof(c, kind)) {
        std::string answer;
        // An empty line clears the screen and repeats the question, so the loop ends only with
        // some text to store.
        while (answer.empty()) {
            ask.clear();
            // The hint goes on the screen before the question, which leaves the cursor behind the
            // question for the answer.
            if (kind.prof == ModernLanguage) languagehint(c, ask);
            ask.writeat(1, 1, question(c, kind, n));
            answer = ask.readline();
        }
        c.profspecific[place] = concat(kind.question.prefix, answer);
        ++n;
    }
}

void showplanes(const Character& c, Screen& screen, const CodeSet<planecode>& chosen) {
    screen.clear();
    Columns{{1, 41}, 18}.show(screen, planenames.size(), [&](int n) {
        const auto plane = codeof<planecode>(n);
        // A chosen plane loses its text, but the others keep their numbers, which must go on
        // matching the codes that codeof makes from the answers.
        return chosen.has(plane) ? ""
                                 : concat(padded(n), ". ", planenames[plane], plane == c.homeplane ? " (home)" : "");
    });
}

void chooseplanes(Character& c, Dialogue& ask, const Countable& kind) {
    CodeSet<planecode> chosen;
    const Question unchosen{.low = 1,
                            .high = planenames.size(),
                            .accepts = [&](int n) { return !chosen.has(codeof<planecode>(n)); },
                            .onback = OnBack::AskAgain,
                            .drawagain = DrawAgain::Always};
    for (int n = 1; const int place : specificsof(c, kind)) {
        const std::optional<int> answer = ask.choose(unchosen, [&] {
            showplanes(c, ask, chosen);
            ask.writeat(1, promptrow, question(c, kind, n));
        });
        // Without an answer the remaining places keep what they held, and the planes chosen so far
        // stay recorded.
        if (!answer) return;
        const auto plane = codeof<planecode>(*answer);
        chosen.add(plane);
        c.profspecific[place] = planenames[plane];
        ++n;
    }
}

}  // namespace

void choosespecifics(Character& c, Dialogue& ask) {
    c.langnum += boughtlanguages(c);
    for (const profcode prof : typedkinds) typespecifics(c, ask, *countable(prof));
    chooseplanes(c, ask, *countable(PlanarSurvival));
}

}  // namespace stargen::stage3
