/*
 * Names a finished character by hand: first the name, then, where they apply, a title, the traits
 * and the familiar's name. For a name or title the user types a text or has one drawn at random,
 * and the question returns until the result is agreed to. An empty name ends the naming before the
 * rest, and the driver then shows the summary again.
 */
#include "stage3/finish/naming.h"

#include "core/screens/edge.h"
#include "stage3/finish/personality.h"
#include "stage3/finish/title_word.h"

namespace stargen::stage3 {
namespace {

constexpr std::string_view malenames[] = {"Bob", "Bill", "Ed", "Fred", "John", "Joe", "Jim", "Mike", "Steve", "Tom"};
constexpr std::string_view femalenames[] = {"Susan", "Alice", "Jane", "Karen", "Kathy",
                                            "Mary",  "Betty", "Joan", "Rose",  "Lucy"};
constexpr std::string_view familiarnames[] = {"Fido", "Rover",  "Bowser", "Skippy", "Spike",
                                              "Spot", "Killer", "Butch",  "Fang",   "Fuzzy"};

template <class... Pieces>
std::string asktext(Dialogue& ask, const Pieces&... prompt) {
    // Hands back "?" as typed, unlike askfortext, so askowntrait has to turn it away itself.
    ask.write(prompt...);
    return ask.readline();
}

// A typed text, or nothing when "?" asks for one at random.
template <class... Pieces>
std::optional<std::string> askfortext(Dialogue& ask, const Pieces&... prompt) {
    ask.write(prompt...);
    return ask.readtext();
}

// A question that holds names breaks before the word that would run past the edge of the screen, and goes on as the
// summary's continued lines do above it.
template <class... Pieces>
void writequestion(Dialogue& ask, const Pieces&... question) {
    writewrapped(ask, concat(question..., "? (Y/N) "), listindent);
}

template <class... Pieces>
bool agrees(Dialogue& ask, const Pieces&... question) {
    return ask.confirm([&] { writequestion(ask, question...); });
}

void askname(Character& c, Dialogue& ask) {
    do {
        const auto typed = askfortext(ask, "Name this character: ");
        // A character of no sex draws from the women's names.
        c.charactername = typed ? *typed : ask.dice.pick(c.sex == sexcode::Male ? malenames : femalenames);
    } while (!c.charactername.empty() && !agrees(ask, "  \"", c.charactername, "\" okay"));
}

// Any answer but yes or no brings another suggestion.
bool suggesttitle(Character& c, Dialogue& ask) {
    for (;;) {
        c.charactertitle = choosetitleword(c, ask.dice);
        writequestion(ask, c.charactername, " the ", c.charactertitle);
        const Reply reply = ask.yesno();
        if (reply == Reply::Yes || reply == Reply::No) return reply == Reply::Yes;
    }
}

void asktitle(Character& c, Dialogue& ask) {
    for (bool accepted = false; !accepted;) {
        // Both an empty line and "?" lead to suggested titles; refusing a suggestion returns to
        // this question.
        const auto typed = askfortext(ask, "Title: ", c.charactername, " the ... ");
        c.charactertitle = typed.value_or("");
        accepted = !c.charactertitle.empty() ? agrees(ask, "  ", c.charactername, " the ", c.charactertitle)
                                             : suggesttitle(c, ask);
    }
    // Joined on last, because the questions above add " the " themselves: Bold is stored as " the
    // Bold".
    c.charactertitle = concat(" the ", c.charactertitle);
}

std::string askowntrait(const Character& c, Dialogue& ask) {
    const std::string_view lead = c.sex == sexcode::Male ? "He... " : c.sex == sexcode::Female ? "She... " : "";
    Text<70> typed;
    while (typed.empty() || typed == "?")
        typed = asktext(ask, "  Tell something else about ", c.charactername, ": ", lead);
    std::string sentence = concat(c.charactername, ' ', typed);
    // One closing full stop is taken off: "collects maps." ends as "collects maps".
    if (sentence.ends_with('.')) sentence.pop_back();
    return sentence;
}

// Refusing the user's own sentence brings back the suggested trait, so the loop ends when one or
// the other is agreed to.
std::string asktrait(const Character& c, Dialogue& ask, std::string_view line) {
    while (!agrees(ask, traitquestion(c.charactername, line))) {
        std::string sentence = askowntrait(c, ask);
        if (agrees(ask, sentence)) return sentence;
    }
    return traitsentence(c.charactername, line);
}

void namefamiliar(Character& c, Dialogue& ask) {
    for (;;) {
        const auto typed = askfortext(ask, "Name the ", c.familiaranimal, ": ");
        // An empty name is asked for again here, whereas for the character it ends the naming.
        if (typed && typed->empty()) continue;
        c.familiarname = typed ? *typed : ask.dice.pick(familiarnames);
        writequestion(ask, "  ", c.familiarname, " the ", c.familiaranimal, " okay");
        if (ask.yesno() == Reply::Yes) return;
    }
}

}  // namespace

void namecharacter(Character& c, Dialogue& ask) {
    ask.line();
    ask.autoall = false;
    askname(c, ask);
    if (c.charactername.empty()) return;

    // Drops a title the character may already carry, so one that uses none ends up without.
    c.charactertitle = "";
    if (c.usetitle) asktitle(c, ask);
    // Both lists count from 1 and run in step; with usetraits off the loop does not start.
    for (int k = 1; c.usetraits && k <= c.traitline.size(); ++k)
        c.traitline[k] = asktrait(c, ask, c.personalitylines[k]);
    if (c.hasfamiliar) namefamiliar(c, ask);
}

}  // namespace stargen::stage3
