/*
 * Pairs each of these gods' flags in Character with the god's name and symbol, as one constant
 * table shared by whatever includes it.
 */
#pragma once

#include <string_view>

#include "core/state/character.h"

namespace stargen {

struct KrynnGod {
    // Tells which member of Character belongs to the god; the row itself holds no state about a
    // character.
    Flag flag;
    std::string_view name, symbol;
};

// A plain array, not one indexed by a code: a god is found by walking the rows and testing the
// flag. Flag, name and symbol must stay together in a row, since nothing else links them.
inline constexpr KrynnGod krynngods[] = {
    {&Character::godpaladine, "Paladine", "Platinum Dragon"},
    {&Character::godmajere, "Majere", "Rose"},
    {&Character::godkirijolith, "Kiri-Jolith", "Buffalo"},
    {&Character::godmishakal, "Mishakal", "Infinity Loop"},
    {&Character::godhabbakuk, "Habbakuk", "Cormorant"},
    {&Character::godbranchala, "Branchala", "Lyre"},
    {&Character::godgilean, "Gilean", "Open Book"},
    {&Character::godsirrion, "Sirrion", "Flame"},
    {&Character::godreorx, "Reorx", "Hammer and Anvil"},
    {&Character::godchislev, "Chislev", "Wooden Indian"},
    {&Character::godzivilyn, "Zivilyn", "Book"},
    {&Character::godshinare, "Shinare", "Coin"},
    {&Character::godtakhisis, "Takhisis", "Chromatic Dragon"},
    {&Character::godsargonnas, "Sargonnas", "Vulture"},
    {&Character::godmorgion, "Morgion", "Tent"},
    {&Character::godchemosh, "Chemosh", "Ram Skull"},
    {&Character::godzeboim, "Zeboim", "Turtle"},
    {&Character::godhiddukel, "Hiddukel", "Balance"},
    {&Character::godsolinari, "Solinari", "White Moon"},
    {&Character::godlunitari, "Lunari", "Red Moon"},
    {&Character::godnuitari, "Nuitari", "Black Moon"},
};

}  // namespace stargen
