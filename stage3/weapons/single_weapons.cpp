/*
 * Sells weapons one at a time until the points run low, a spending cap is reached or the user
 * leaves. singleweapons builds the price table and the menu once; each round then draws the menu,
 * asks, and books the sale in both the character and the WeaponPurchase. Those totals feed the
 * next round, where they decide the cap, what canbuy accepts and whether a random answer may
 * leave.
 */
#include "stage3/weapons/single_weapons.h"

#include "core/screens/edge.h"
#include "stage3/weapons/prices.h"
#include "stage3/weapons/weapon_menu.h"

namespace stargen::stage3 {
namespace {

// What may be spent on weapons at the first level; each further level adds five points.
struct SpendingCap {
    Condition applies;
    int atfirstlevel;
    // The level whose growth raises this cap.
    Byte Character::*level;
};

// A chain, which ends at the first link that does not apply.
constexpr SpendingCap spendingcaps[] = {
    {WHEN(c.isranger || c.ispaladin), 10, &Character::fighterlevel},
    {iswarriororcrusader, 12, &Character::fighterlevel},
    {WHEN(c.isrogue && c.isbard), 9, &Character::roguelevel},
    {WHEN((c.isbard || c.ispriest || c.isdruid) && !c.iscrusader), 6, &Character::fighterlevel},
    {WHEN(c.iswizard), 3, &Character::fighterlevel},
};

bool reachedcap(const Character& c, int weaponspent) {
    for (const SpendingCap& cap : spendingcaps) {
        // A condition that fails ends the whole test, not just its own row, so a later row counts
        // when the rows above it all apply.
        if (!cap.applies(c)) return false;
        // At level 3 a cap of 10 has grown to 10 + 5 * 2 = 20.
        if (weaponspent >= cap.atfirstlevel + 5 * (c.*cap.level - 1)) return true;
    }
    return false;
}

// What the character is expected to spend before the prompt mentions the way out.
int expectedspending(const Character& c) {
    // Tested first, as the 6 below would hide the ranger's 4 wherever the warrior flag is set too.
    if (c.isranger) return 4;
    if (iswarriororcrusader(c)) return 6;
    return c.isrogue && !c.isbard ? 3 : 0;
}

bool canbuy(const Character& c, const WeaponPurchase& purchase, weaponcode weapon) {
    const std::optional<int> price = purchase.weaponcost[weapon];
    // A melee weapon must leave enough for the missile debt. A sharpshooter with 8 points who owes
    // 4 may buy one for 2 and then another, but with 4 points left a third is refused.
    const int reserved = meleeweapons.has(weapon) ? missilepointsowed(c, purchase) : 0;
    return price && !c.weaponprof[weapon] && *price + reserved <= c.charpoints;
}

void showstatus(const Character& c, Screen& screen, const WeaponPurchase& purchase, bool exithint) {
    const int owed = missilepointsowed(c, purchase);
    if (owed > 0 && reminderdue(c, iswarriororcrusader(c))) {
        screen.writeat(1, 21, "You must spend ", owed, " more points on missile-weapon fighting.");
    }
    // Both messages use row 22, so the advice to save replaces the legend for the stars.
    if (const std::optional<int> need = pointstokeep(c, iswarriororcrusader(c))) {
        screen.writeat(1, 22, "Remember, fighter, you need ", *need, " points for specialization.");
    } else {
        bonusweapons(c, screen);
    }
    movebelow(screen, 23);
    screen.write(c.charpoints, " points remain.  Choose your proficiencies", exithint ? " (\"0\" to exit)" : "", ": ");
}

void buyweapon(Character& c, WeaponPurchase& purchase, weaponcode weapon) {
    const int price = purchase.weaponcost[weapon].value_or(0);
    c.charpoints -= price;
    purchase.weaponspent += price;
    // Lowers the debt that missilepointsowed works out.
    if (missileweapons.has(weapon)) purchase.missilepoints += price;
    c.weaponprof[weapon] = true;
    for (const Familiarity& kind : familiarities()) {
        if (kind.weapons.has(weapon) && !(c.*kind.broadgroup)) c.*kind.familiar = true;
    }
}

}  // namespace

void singleweapons(Character& c, Dialogue& ask, WeaponPurchase& purchase) {
    WeaponSet excluded = excludedweapons(c, purchase.preference);
    if (c.race == racecode::Kender) {
        // A kender gets the hoopak for nothing, so it is also kept off the menu.
        c.weaponprof[weaponcode::Hoopak] = true;
        excluded.add(weaponcode::Hoopak);
    }
    purchase.weaponcost = weaponprices(c);
    // Has to follow weaponprices, which fills the whole table without regard to exclusions.
    setprice(purchase.weaponcost, excluded, std::nullopt);

    // Listed once: a weapon bought later is refused by canbuy and leaves a gap, while the other
    // numbers stay put.
    WeaponPicker picker{
        .menu = pricedweapons(purchase.weaponcost, [&](weaponcode weapon) { return !c.weaponprof[weapon]; }),
        .prices = purchase.weaponcost,
        .accepts = [&](weaponcode weapon) { return canbuy(c, purchase, weapon); },
        .hidesrefused = true};
    while (c.charpoints >= lowestweaponprice(c) && !reachedcap(c, purchase.weaponspent)) {
        picker.randomexit = purchase.weaponspent >= expectedspending(c);
        const auto weapon = pickweapon(c, ask, picker, [&] { showstatus(c, ask, purchase, picker.randomexit); });
        // Taken for "0" and "x" alike; the caller tells them apart by `goback`.
        if (!weapon) return;
        buyweapon(c, purchase, *weapon);
    }
}

}  // namespace stargen::stage3
