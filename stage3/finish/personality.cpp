/*
 * Fills a character's personality lines and later words each one as a question or a statement. A
 * fresh set is cleared first, may get a motivation, and has its gaps filled with quirks from
 * `drawquirk`, rolled again until one fits. The lines keep their verb marks in storage;
 * `traitquestion` and `traitsentence` read the same marks, so a new mark has to be taught to both.
 */
#include "stage3/finish/personality.h"

#include "stage3/finish/quirks.h"

namespace stargen::stage3 {
namespace {

std::string choosemotivation(const Character& c, Dice& dice) {
    const bool unworldly = c.alignment == aligncode::LawfulGood || c.isranger;
    const std::string motives[] = {
        "simply as a job",
        "out of a need for excitement",
        "hoping to settle an old score",
        "for the camaraderie of it all",
        "to save or reform the world",
        unworldly ? "for obscure reasons" : "to get rich",
        concat("to test and improve ", possessive(c), " skills"),
        "seeking power",
        "for the thrill of violence",
        concat("to serve ", possessive(c), " employer"),
    };
    return "adventure!s " + dice.pick(motives);
}

bool isvoice(std::string_view line) { return line.ends_with(" voice"); }

// A quirk that the character does not have yet, and no second voice.
Text<42> newquirk(const Character& c, Dice& dice) {
    for (;;) {
        const Text<42> quirk = drawquirk(c, dice);
        // Lines still empty clash with nothing, since an empty quirk has already been ruled out.
        const auto clashes = [&](const Text<42>& line) { return line == quirk || (isvoice(line) && isvoice(quirk)); };
        if (!quirk.empty() && std::ranges::none_of(c.personalitylines, clashes)) return quirk;
    }
}

}  // namespace

void choosepersonality(Character& c, Dialogue& ask) {
    // Clearing comes first because the loop below fills only empty lines, and old lines would
    // count as duplicates.
    c.personalitylines = {};
    if (ask.dice.onein(2) && !c.isnonplayer && c.charclass != classcode::Undead) {
        c.personalitylines[1] = choosemotivation(c, ask.dice);
    }
    for (Text<42>& line : c.personalitylines) {
        if (line.empty()) line = newquirk(c, ask.dice);
    }
}

std::string traitquestion(std::string_view name, std::string_view line) {
    if (line.starts_with('*')) return concat("Is ", name, ' ', line.substr(1));
    if (line.starts_with('$')) return concat("Does ", name, " have ", line.substr(1));
    const std::size_t ending = line.find("!s");
    // Must return before the cut: `npos + 2` would wrap round to 1.
    if (ending == line.npos) return concat(name, ' ', line);
    return concat("Does ", name, ' ', line.substr(0, ending), line.substr(ending + 2));
}

std::string traitsentence(std::string_view name, std::string_view line) {
    if (line.starts_with('*')) return concat(name, " is ", line.substr(1));
    if (line.starts_with('$')) return concat(name, " has ", line.substr(1));
    const std::size_t ending = line.find("!s");
    if (ending == line.npos) return concat(name, ' ', line);
    // Skips only the "!", so "know!s" becomes "knows"; the question skips the "s" too.
    return concat(name, ' ', line.substr(0, ending), line.substr(ending + 1));
}

}  // namespace stargen::stage3
