/*
 * Searches the finished description lines for something to make a title of. Each throw that
 * succeeds tries a pattern word first and then the word before a body part, and a later find
 * replaces an earlier one.
 */
#include "core/appearance/looks_title.h"

#include "core/appearance/description.h"

namespace stargen {
namespace {

// What to look for in the description, and the word that it gives.
struct Clue {
    std::string_view sign, word;
};

// The signs lack their first letter, so "potted" matches both "Spotted" and "spotted".
constexpr Clue patterns[] = {
    {"potted", "Spotted"}, {"triped", "Striped"}, {"peckled", "Speckled"}, {"on the right", "Anisochromic"}};

std::string capitalized(std::string_view word) {
    std::string text(word);
    if (!text.empty() && between(text[0], 'a', 'z')) text[0] += 'A' - 'a';
    return text;
}

std::optional<std::string> patternword(std::string_view line, Dice& dice) {
    const auto shown = [&](const Clue& pattern) { return contains(line, pattern.sign); };
    if (std::ranges::none_of(patterns, shown) || !dice.onein(10)) return std::nullopt;
    std::string word = "Multicolored";
    // Later patterns override earlier ones. A line both spotted and striped gives Striped half the
    // time, Spotted a quarter and Multicolored a quarter.
    for (const Clue& pattern : patterns) {
        if (shown(pattern) && dice.onein(2)) word = pattern.word;
    }
    return word;
}

// The word before a part of the body, joined to the part's adjective.
std::optional<std::string> colorword(std::string_view line, const Clue& part) {
    const std::size_t found = line.find(part.sign);
    // Without this test, a sign at the very start would make the subtraction below wrap around.
    if (found == line.npos || found < 3) return std::nullopt;
    const std::string_view before = line.substr(0, found - 1);
    // In "ears, green eyes" the word after the last gap is "green", giving "Green-Eyed". A line
    // that opens with the colour has no gap and gives nothing.
    const std::size_t gap = before.find_last_of(" -");
    if (gap == before.npos) return std::nullopt;
    return concat(capitalized(before.substr(gap + 1)), '-', part.word);
}

}  // namespace

std::optional<std::string> appearancetitlewords(const Character& c, Dice& dice) {
    // The clues hold only views, so this string must outlive them.
    const std::string haired = capitalized(bodyhairword(c)) + "ed";
    const Clue parts[] = {{"facial", "Haired"}, {bodyhairword(c), haired}, {"eye", "Eyed"},
                          {"skin", "Skinned"},  {"scale", "Scaled"},       {"fur", "Furred"}};
    std::optional<std::string> title;
    for (const auto field : appearancelines) {
        const std::string_view line = c.*field;
        for (const Clue& part : parts) {
            if (line.empty() || !dice.onein(20)) continue;
            auto word = patternword(line, dice);
            if (!word) word = colorword(line, part);
            if (word) title = word;
        }
    }
    return title;
}

}  // namespace stargen
