#pragma once

#include <functional>
#include <optional>

#include "core/screens/dialogue.h"
#include "core/screens/menu.h"
#include "stage3/weapons/purchase.h"

namespace stargen::stage3 {

using WeaponTest = std::function<bool(weaponcode)>;

// The weapons that have a price and pass the test, by name.
Menu<weaponcode> pricedweapons(const WeaponPrices& prices, const WeaponTest& listed);

struct WeaponPicker {
    Menu<weaponcode> menu;
    const WeaponPrices& prices;
    WeaponTest accepts;         // none accepts every entry
    bool hidesrefused = false;  // such an entry keeps its number, and leaves a gap
    WeaponSet recommended;
    bool randomexit = true;  // whether a random answer may be 0
};

// Shows the menu with the prompt below it, and asks for a weapon. There is none after 0, nor after "x", which leaves
// `goback` set.
std::optional<weaponcode> pickweapon(const Character& c, Dialogue& ask, const WeaponPicker& picker, const Show& prompt);

// Whether the character is of a level to be reminded of specialization, and the points to keep for it if they are
// about to run short. `aswarrior` says whether it counts as a warrior on this screen.
bool reminderdue(const Character& c, bool aswarrior);
std::optional<int> pointstokeep(const Character& c, bool aswarrior);

// Explains the stars of a menu, on row 22.
void bonusweapons(const Character& c, Screen& screen);

// Everything that the phase has sold.
void showweaponprofs(const Character& c, Screen& screen);

}  // namespace stargen::stage3
