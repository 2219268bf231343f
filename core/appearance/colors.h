// The colour words from which descriptions are put together.
#pragma once

#include <initializer_list>
#include <string>

#include "core/base/dice.h"
#include "core/state/character.h"

namespace stargen {

class Words;

// Draws the colours of one character.
struct Palette {
    // One of several equal choices.
    std::string any(std::initializer_list<Words> choices) const;

    const Character& c;
    Dice& dice;
};

using Picker = std::string (*)(const Palette&);

// Fixed words, or a colour that is yet to be drawn: `palette.any({"tan", browncolor})`.
class Words {
public:
    template <Textual T>
    Words(const T& text) : text_(text) {}
    Words(Picker picker) : picker_(picker) {}

    std::string from(const Palette& palette) const { return picker_ ? picker_(palette) : text_; }

private:
    std::string text_;
    Picker picker_ = nullptr;
};

std::string bluecolor(const Palette& palette);
std::string yellowcolor(const Palette& palette);
std::string graycolor(const Palette& palette);
std::string purplecolor(const Palette& palette);
std::string browncolor(const Palette& palette);
std::string blackcolor(const Palette& palette);
std::string orangecolor(const Palette& palette);
std::string greencolor(const Palette& palette);
std::string whitecolor(const Palette& palette);
std::string redcolor(const Palette& palette);

// A colour of the character's element; none without an element.
std::string metalliccolor(const Palette& palette);
// Any colour at all, but an Aasimar and the element-touched have their own.
std::string exoticcolor(const Palette& palette);
std::string blondword(const Palette& palette);

}  // namespace stargen
