/*
 * Fills the four appearance lines word by word, wrapping at the width of each line. The
 * constructor must come first, since it empties the lines and writes the opening to which `add`
 * appends.
 */
#include "core/appearance/description.h"

namespace stargen {
namespace {

// The first line follows a name, and has less room.
constexpr std::array<std::size_t, appearancelines.size()> linewidth{50, 70, 70, 70};

constexpr Array<std::string_view, 0, hirsute> beards{"and ",
                                                     "a smooth body and face, and ",
                                                     "a thin beard, and ",
                                                     "a fair growth of beard, and ",
                                                     "a thick beard, and ",
                                                     "and abundant, "};

}  // namespace

Description::Description(Character& character, Dice& dice) : c(character), dice(dice) {
    for (const auto line : appearancelines) c.*line = "";
    c.appearance1 = c.charclass == classcode::Undead ? "had, in life, " : "has ";
}

void Description::add(const Words& words, std::string_view rest) {
    const std::string phrase = concat(words.from(palette), rest);
    // Each piece keeps its blank: "red hair, " becomes "red " and "hair, ". A piece without one,
    // such as "rusty-", joins the next text if the line has room.
    for (std::size_t start = 0; start < phrase.size();) {
        const std::size_t end = std::min(phrase.find(' ', start), phrase.size() - 1) + 1;
        addword(phrase.substr(start, end - start));
        start = end;
    }
}

// A word counts with the blank that follows it.
void Description::addword(std::string_view word) {
    const auto full = [this] { return line_ == appearancelines.size(); };
    // With 45 characters in line one, "hair, " would make 51, so it starts line two after the
    // indent. Once the last line overflows, `line_` stays past the end and later words are
    // dropped, even short ones.
    if (!full() && (c.*appearancelines[line_]).size() + word.size() > linewidth[line_]) ++line_;
    if (full()) return;
    Text<80>& line = c.*appearancelines[line_];
    if (line.empty()) line = "  ";
    line += word;
}

std::string_view bodyhairword(const Character& c) { return c.race == racecode::Bariaur ? "wool" : "hair"; }

std::string_view beardwords(int hairgrowth) { return beards[hairgrowth]; }

}  // namespace stargen
