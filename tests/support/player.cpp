#include "tests/support/player.h"

#include <cctype>

namespace stargen::test {
namespace {

// A monkey that has typed this much for one character in one program settles down, so that it gets to the end.
constexpr int patience = 400;

// The row of the cursor or, if that is empty, the last text; with the rows that it has wrapped from.
std::string promptof(const Picture& screen) {
    auto row = std::find_if(screen.rows.rbegin(), screen.rows.rend(), [&](const std::string& text) {
        return screen.prompt.empty() ? !text.empty() : text == screen.prompt;
    });
    if (row == screen.rows.rend()) return "";
    std::string prompt = *row;
    while (++row != screen.rows.rend() && row->size() >= Console::width) prompt.insert(0, *row);
    return prompt;
}

// Adds the numbers of a text that are followed by one of the given characters.
void collectnumbers(std::string_view text, std::string_view followers, std::vector<int>& numbers) {
    int value = -1;
    for (const char character : text) {
        if (std::isdigit(static_cast<unsigned char>(character)) != 0) {
            value = std::max(value, 0) % 1000 * 10 + (character - '0');
            continue;
        }
        if (value >= 0 && followers.find(character) != followers.npos) numbers.push_back(value);
        value = -1;
    }
}

std::optional<int> numberof(std::string_view entry, std::string_view menu) {
    const std::size_t place = menu.find(concat(". ", entry));
    std::vector<int> before;
    if (place != menu.npos) collectnumbers(menu.substr(0, place + 1), ".", before);
    return before.empty() ? std::nullopt : std::optional(before.back());
}

}  // namespace

Player::Player(Style style, std::uint64_t seed, int characters) : style_(style), dice_(seed), characters_(characters) {}

std::string Player::operator()(const Picture& screen) {
    const std::string prompt = promptof(screen);
    const auto asks = [&](std::string_view words) { return contains(prompt, words); };
    if (asks("to begin...")) answers_ = 0;
    if (asks("Do another?")) return ++created_ < characters_ ? "y" : "n";
    if (style_ == Style::Monkey && ++answers_ < patience && dice_.onein(12)) return nonsense();

    if (asks("to accept all")) return "0";
    if (asks("Press ")) return "";
    if (asks("Name this character")) return nextname();
    if (asks("Type in your file name")) return concat("sheet", ++filesnamed_);
    if (asks("'s sheet?")) return contains(screen.text(), "Choose another name") && dice_.onein(2) ? "n" : "y";
    if (asks("printer NOW")) return "n";
    if (asks("Designate")) return "n";
    if (asks("Y/N")) {
        const bool approval = asks("kay") || asks("OK");
        return dice_.onein(approval ? 12 : 2) && !(approval && style_ == Style::AtRandom) ? "n" : "y";
    }
    if (asks("Name: ")) return "Pat";
    if (asks("Title: ") && !title.empty()) return title;
    if (asks("Title: ") || asks("Name the ")) return dice_.onein(2) ? "?" : "Bold";
    if (asks("Tell something else")) return "likes tea.";
    return lastanswer_ = number(screen, prompt);
}

// A number prompt that comes back after "???" is one that only the keyboard answers.
std::string Player::number(const Picture& screen, std::string_view prompt) {
    if (style_ == Style::AtRandom && lastanswer_ != "???") return "???";

    for (const std::string& favourite : favourites) {
        if (const auto entry = numberof(favourite, screen.text()); entry && dice_.random(8) > 0) return concat(*entry);
    }
    // The rarer classes need scores that the dice seldom give.
    if (contains(screen.row(1), "generate your dice rolls") && dice_.onein(2)) {
        typingscores_ = 6;
        return dice_.onein(2) ? "11" : "13";
    }
    if (typingscores_ > 0) {
        --typingscores_;
        return concat(dice_.between(14, 18));
    }

    std::vector<int> bounds, entries;
    collectnumbers(prompt, "-)\",", bounds);
    for (const std::string& row : screen.rows) collectnumbers(row, ".", entries);
    if (!bounds.empty() && (entries.empty() || dice_.onein(8))) {
        const auto [low, high] = std::ranges::minmax(bounds);
        return concat(dice_.onein(2) ? dice_.pick(bounds) : dice_.between(low, high));
    }
    if (entries.empty() || dice_.onein(8)) return dice_.onein(2) ? "?" : concat(dice_.between(0, 18));
    return concat(dice_.pick(entries));
}

std::string Player::nonsense() {
    if (dice_.onein(12)) return std::string(200, dice_.onein(2) ? '9' : 'w');
    return dice_.pick(
        {"x", "X", "?", "?", "??", "N", "Y", "", " ", "0", "-1", "-99", "99", "255", "999", "70000", "1x"});
}

std::string Player::nextname() {
    ++named_;
    return named_ <= std::ssize(names) ? names[named_ - 1] : concat("Al ", named_);
}

}  // namespace stargen::test
