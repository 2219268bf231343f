#pragma once

#include <string>
#include <vector>

#include "tests/support/rig.h"

namespace stargen::test {

enum class Style {
    AtRandom,  // "???", and then only what "???" does not answer
    ByMenu,    // numbers read off the screen
    Monkey,    // the same, mixed with every kind of answer that a menu does not expect
};

// Someone at the keyboard of all five programs, who sees nothing but the screen.
class Player {
public:
    Player(Style style, std::uint64_t seed, int characters = 1);

    std::string operator()(const Picture& screen);

    // The names to give, in order; when they run out the characters are numbered.
    std::vector<std::string> names;
    // The title to type for every character; without one, the player now types one and now takes the program's.
    std::string title;
    // Menu entries that are nearly always taken when they are on offer.
    std::vector<std::string> favourites;

private:
    std::string number(const Picture& screen, std::string_view prompt);
    std::string nonsense();
    std::string nextname();

    Style style_;
    Dice dice_;
    int characters_;
    int created_ = 0, named_ = 0, filesnamed_ = 0;
    int answers_ = 0;  // since a character was last saved or loaded
    int typingscores_ = 0;
    std::string lastanswer_;
};

}  // namespace stargen::test
