// What a character may buy or take right now, and for how many points.
#pragma once

#include <vector>

#include "core/rules/specials.h"

namespace stargen::stage2 {

template <Code C>
struct Offer {
    C item;
    int points;
};

template <Code C>
using Offers = std::vector<Offer<C>>;

// Three columns of 22 fill the screen. Every further offer takes over the last place.
inline constexpr std::size_t menulimit = 66;

Offers<specialcode> offerspecials(const Character& c, Bought as);
Offers<traitcode> offertraits(const Character& c);
Offers<handicapcode> offerrestrictions(const Character& c);

// Whether the trait is a good choice for the character's kit.
bool suitskit(const Character& c, traitcode trait);

// What a choice bars for the rest of its screen.
SpecialSet barredby(specialcode special);
RestrictionSet barredby(handicapcode restriction);

}  // namespace stargen::stage2
