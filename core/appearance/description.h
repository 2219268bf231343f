#pragma once

#include <array>
#include <string_view>

#include "core/appearance/colors.h"

namespace stargen {

inline constexpr std::array appearancelines{&Character::appearance1, &Character::appearance2, &Character::appearance3,
                                            &Character::appearance4};

// Writes a new description into the character's four appearance lines. Words that do not fit are lost.
class Description {
public:
    Description(Character& character, Dice& dice);

    void add(const Words& words, std::string_view rest = "");
    // One of several equal choices.
    void addany(std::initializer_list<Words> choices, std::string_view rest = "") { add(palette.any(choices), rest); }

    Character& c;
    Dice& dice;
    const Palette palette{c, dice};

private:
    void addword(std::string_view word);

    std::size_t line_ = 0;
};

std::string_view bodyhairword(const Character& c);

// The words before the hair, by the growth of the beard.
std::string_view beardwords(int hairgrowth);

inline constexpr int straighthair = 0, curlyhair = 1;
inline constexpr int hirsute = 5;

}  // namespace stargen
