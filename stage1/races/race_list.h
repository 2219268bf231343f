// Which races the scores and the campaign allow, and their list on the right of the screen.
#pragma once

#include "core/screens/menu.h"
#include "core/state/character.h"

namespace stargen::stage1 {

using RaceMenu = Menu<racecode>;

RaceMenu racesoffered(const Character& c);

// The sexes that a Bariaur with these scores may have.
CodeSet<sexcode> checkbariaur(const Character& c);

// The bare names beside new scores, or a menu with numbers and recommendations.
enum class RaceListing { Names, Numbered };

// The columns of the list.
Columns listraces(const Character& c, const RaceMenu& races, RaceListing listing, Screen& screen);

}  // namespace stargen::stage1
