/*
 * Sells weapon groups, each giving proficiency with several weapons at one price. weapongroups
 * repeats the menu while the points last. canbuy decides both what showgroups prints and what the
 * question accepts, so a row left blank cannot be bought. buygroup books the sale on the Character
 * and in the WeaponPurchase, whose preference narrows the offer.
 */
#include "stage3/weapons/group_menu.h"

#include "core/screens/edge.h"
#include "stage3/weapons/availability.h"
#include "stage3/weapons/weapon_menu.h"

namespace stargen::stage3 {
namespace {

// Follows nweapongroups, whereas showgroups spells the number out as 41, so the two have to be
// changed together.
constexpr int exitrow = nweapongroups + 1;

bool isoffered(const Character& c, Preference preference, const WeaponGroup& group) {
    if (issharpshooter(c) && !group.forsharpshooters) return false;
    if (preference != Preference::None && group.preference != preference) return false;
    // PickBonus opens the allpicks group in any era, just as weaponavailability does for the
    // MilitaryPick.
    return group.eras.has(c.milieu) || (group.owned == &Character::allpicks && hasbonus(c, {bonuscode::PickBonus}));
}

bool ownsfamilyof(const Character& c, int row) {
    // A family is a row at broadgroupprice and the rows after it, up to the next such row. With
    // heads at 1 and 4, row 3 walks back to 1 and checks rows 1 to 3. Row 1 must be a head, or the
    // walk would run off the start. One owned group closes the whole family.
    const auto& groups = weapongrouprows();
    while (groups[row].price != broadgroupprice) --row;
    do {
        if (c.*groups[row].owned) return true;
    } while (++row <= nweapongroups && groups[row].price != broadgroupprice);
    return false;
}

bool canbuy(const Character& c, Preference preference, int row) {
    const WeaponGroup& group = weapongrouprows()[row];
    return isoffered(c, preference, group) && group.price <= c.charpoints && !ownsfamilyof(c, row);
}

void showgroups(const Character& c, Screen& screen, Preference preference) {
    screen.clear();
    Columns{{1, 41}, 21}.show(screen, nweapongroups, [&](int row) {
        const WeaponGroup& group = weapongrouprows()[row];
        return canbuy(c, preference, row) ? concat(hasbonus(c, group.bonuses) ? '*' : ' ', group.text) : "";
    });
    screen.writeat(41, 21, ' ', "41. Go to individual weapons");

    if (const std::optional<int> need = pointstokeep(c, c.iswarrior)) {
        screen.writeat(1, 22, "Remember, tough ", c.sex == sexcode::Male ? "guy" : "",
                       c.sex == sexcode::Female ? "lady" : "", ", you need ", *need, " points for specialization.");
    } else {
        bonusweapons(c, screen);
    }
    movebelow(screen, 23);
    screen.write(c.charpoints, " points remain, fighter.  Choose your proficiencies: ");
}

void buygroup(Character& c, WeaponPurchase& purchase, const WeaponGroup& group) {
    c.*group.owned = true;
    // All members are added first; the next call strikes those that cannot be had, and the price
    // stays the same.
    for (const weaponcode weapon : every<weaponcode>) c.weaponprof[weapon] |= group.members.has(weapon);
    dropunavailableweapons(c);
    c.charpoints -= group.price;
    purchase.weaponspent += group.price;
    if (group.countsasmissile) purchase.missilepoints += group.price;
}

}  // namespace

void weapongroups(Character& c, Dialogue& ask, WeaponPurchase& purchase) {
    if (c.milieu == milieucode::StoneAge) return;
    const Question question{.low = 1,
                            .high = exitrow,
                            .accepts = [&](int row) { return row == exitrow || canbuy(c, purchase.preference, row); },
                            .exit = 0,
                            .drawagain = DrawAgain::Always};
    while (c.charpoints >= tightgroupprice) {
        const std::optional<int> row = ask.choose(question, [&] { showgroups(c, ask, purchase.preference); });
        ask.goback = false;
        // Leaving with "x" returns before the unarmed styles are granted; 0 and the exit row grant
        // them first.
        if (!row) return;
        grantunarmedstyles(c);
        if (*row == 0 || *row == exitrow) return;
        buygroup(c, purchase, weapongrouprows()[*row]);
    }
}

}  // namespace stargen::stage3
