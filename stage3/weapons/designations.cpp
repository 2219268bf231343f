/*
 * Sells special standing with a weapon, paid from charpoints. designateweapons asks for the kind
 * of designation, and one of three functions then offers the weapons, takes the price and records
 * the result. Each builds its menu through designationpicker, which prices only proficient weapons
 * in purchase.weaponcost, so proficiencies must be settled beforehand. Expertise and
 * specialization also add their price to purchase.missilepoints, and missilepointsowed decides
 * whether the player may decline. The kit weapons come last, because kitweapon looks first at what
 * has been designated.
 */
#include "stage3/weapons/designations.h"

#include "stage3/weapons/availability.h"
#include "stage3/weapons/weapon_menu.h"

namespace stargen::stage3 {
namespace {

// The values are the numbers typed at the menu and also the indexes of accepted in askdesignation,
// so all three must stay in step.
enum Option { Choice = 1, Expertise, Specialization, NotInterested };

// Whether the character has a class that fights better than a wizard.
bool knowsarms(const Character& c) { return c.iswarrior || c.ispriest || isanyrogue(c); }

// Puts one price on every weapon that the character could designate.
void pricedesignations(const Character& c, WeaponPurchase& purchase, int price) {
    // Rewrites every entry, so no price from an earlier menu lingers; nullopt marks a weapon as
    // not for sale. A sharpshooter is offered no melee weapon, even a proficient one.
    for (const weaponcode weapon : every<weaponcode>) {
        const bool eligible = c.weaponprof[weapon] && !(issharpshooter(c) && meleeweapons.has(weapon));
        purchase.weaponcost[weapon] = eligible ? std::optional(price) : std::nullopt;
    }
}

std::optional<weaponcode> pickorleave(const Character& c, Dialogue& ask, const WeaponPicker& picker,
                                      const Show& prompt) {
    const std::optional<weaponcode> weapon = pickweapon(c, ask, picker, prompt);
    // Clearing goback confines "x" to this screen; the caller sees just an empty result.
    ask.goback = false;
    return weapon;
}

WeaponPicker designationpicker(const Character& c, WeaponPurchase& purchase, int price) {
    // The prices go in first, because the menu is built from them. One price holds for all
    // weapons, so whether it can be paid is worked out once here, and a picker is out of date as
    // soon as charpoints change.
    pricedesignations(c, purchase, price);
    return {.menu = pricedweapons(purchase.weaponcost, [&](weaponcode weapon) { return !c.weaponspecialized[weapon]; }),
            .prices = purchase.weaponcost,
            .accepts = [affordable = price <= c.charpoints](weaponcode) { return affordable; }};
}

bool designatealso(Dialogue& ask, weaponcode weapon, std::string_view as) {
    return ask.confirm([&] {
        ask.clear();
        ask.write("Make the ", weaponname(weapon), as);
    });
}

void weaponofchoice(Character& c, Dialogue& ask, WeaponPurchase& purchase) {
    const int price = ispurewizard(c) ? 4 : 2;
    WeaponPicker picker = designationpicker(c, purchase, price);
    picker.randomexit = false;
    const std::optional<weaponcode> weapon = pickorleave(c, ask, picker, [&] {
        ask.moveto(1, 22);
        ask.line(c.charpoints, " points remain.");
        ask.write("  Which will be your weapon of choice (\"0\" to exit): ");
    });
    // Nothing has been charged yet, so leaving the menu is free.
    if (!weapon) return;
    c.charpoints -= price;
    c.wpnofchoice = *weapon;

    // The same weapon can become the weapon of expertise at once if the points allow it. A warrior
    // pays 2 + 2 = 4 for both this way, but 2 + 1 = 3 when starting from weaponofexpertise.
    const int expertiseprice = c.iswarrior ? 2 : knowsarms(c) ? 3 : 4;
    if (c.charpoints < expertiseprice || !designatealso(ask, *weapon, " your weapon of expertise also? (Y/N): "))
        return;
    c.charpoints -= expertiseprice;
    // Only the expertise counts towards missilepoints; the price of the weapon of choice does not.
    purchase.missilepoints += expertiseprice;
    c.wpnofexpertise = *weapon;
}

void weaponofexpertise(Character& c, Dialogue& ask, WeaponPurchase& purchase) {
    const int price = c.iswarrior ? 2 : ispurewizard(c) ? 5 : 3;
    const std::optional<weaponcode> weapon = pickorleave(c, ask, designationpicker(c, purchase, price), [&] {
        ask.moveto(1, 22);
        ask.line(c.charpoints, " points remain.");
        ask.write("  Which will be your weapon of expertise (\"0\" to exit)? ");
    });
    if (!weapon) return;
    c.charpoints -= price;
    purchase.missilepoints += price;
    c.wpnofexpertise = *weapon;

    // As an addition to expertise, the weapon of choice costs a warrior 1 point where
    // weaponofchoice takes 2.
    const int choiceprice = knowsarms(c) ? 1 : 2;
    if (c.charpoints < choiceprice || !designatealso(ask, *weapon, " your weapon of choice also? (Y/N): ")) return;
    c.charpoints -= choiceprice;
    c.wpnofchoice = *weapon;
}

int specializationprice(const Character& c) {
    // Priests, rogues and wizards without a warrior class pay the outsider's price. The rest pay 2
    // with fighter privileges and 4 without.
    if (!c.iswarrior && (knowsarms(c) || c.iswizard)) return outsiderspecializationprice(c);
    return hasfighterprivileges(c) ? 2 : 4;
}

bool maymaster(const Character& c) {
    if (!c.iswarrior) return false;
    // Tested before the privileges, so these do not spare a ranger or a paladin the wait for
    // fighter level 7. Other warriors need level 6, or no level at all if they have fighter
    // privileges.
    if ((c.isranger || c.ispaladin) && c.fighterlevel < 7) return false;
    return hasfighterprivileges(c) || c.fighterlevel >= 6;
}

// Each tier is offered only on top of the one before it.
void masteryladder(Character& c, Dialogue& ask, weaponcode weapon) {
    // tier refers to the character's own flag, so a refusal or a lack of points writes false
    // there, and the returned value stops the ladder. The price is tested first: an offer that
    // cannot be paid is not shown.
    const auto sell = [&](std::string_view offer, int price, bool& tier) {
        tier = price <= c.charpoints && ask.confirm([&] {
            // The first offer gets a fresh screen; once mastery is held, the higher offers are
            // written without clearing it.
            if (!c.weaponmaster[weapon]) ask.clear();
            ask.write(offer, weaponname(weapon), "? (Y/N) ");
        });
        if (tier) c.charpoints -= price;
        return tier;
    };
    // A Fighter of level 14 with fighter privileges pays 4 for each tier, so with the 2 for the
    // specialization itself the whole ladder comes to 14 points.
    const int masteryprice = oneof(c.charclass, {classcode::Fighter, classcode::Avenger}) ? 4 : 8;
    if (!maymaster(c) || !sell("Do you want to purchase mastery with the ", masteryprice, c.weaponmaster[weapon]))
        return;
    // Without fighter privileges the ladder ends at mastery.
    if (!hasfighterprivileges(c)) return;
    if (c.fighterlevel < 10 || !sell("High mastery with the ", 4, c.weaponhighmaster[weapon])) return;
    if (c.fighterlevel >= 14) sell("Grand mastery with the ", 4, c.weapongrandmaster[weapon]);
}

void weaponofspecialization(Character& c, Dialogue& ask, WeaponPurchase& purchase) {
    const int price = specializationprice(c);
    // Has to come before the pricing: weapons without proficiency get no price, so styles granted
    // later would be missing from the menu.
    grantunarmedstyles(c);
    do {
        // Built anew each time round, so the weapon just specialized in is gone from the menu and
        // the price is checked against the points now left.
        WeaponPicker picker = designationpicker(c, purchase, price);
        if (c.kitflag[kitnum::Pugilist]) picker.recommended = unarmedstyles;
        const std::optional<weaponcode> weapon = pickorleave(c, ask, picker, [&] {
            ask.writeat(1, 22, "Which will be your ", c.specialized ? "next " : "", "weapon of specialization? ");
            ask.writeat(1, 23, c.charpoints, " points remain.  Enter your choice (\"0\" to exit): ");
        });
        if (!weapon) return;
        c.charpoints -= price;
        purchase.missilepoints += price;
        c.weaponspecialized[*weapon] = c.specialized = true;
        masteryladder(c, ask, *weapon);
    } while (c.multispecialization && c.charpoints >= 2);
}

// The weapon to which the bonus of a kit applies: the designated one, if there is just one.
weaponcode kitweapon(const Character& c, Dialogue& ask, const WeaponPurchase& purchase, const WeaponSet& suitable,
                     std::string_view question) {
    // The weapon of choice comes before that of expertise, and either one settles the matter
    // without a question. The set of suitable weapons only narrows the menu further down.
    if (c.wpnofchoice != weaponcode::NoWeapon) return c.wpnofchoice;
    if (c.wpnofexpertise != weaponcode::NoWeapon) return c.wpnofexpertise;
    if (c.specialized && !c.multispecialization) {
        // Runs from the highest code down and stops at the first flag it finds.
        for (int n = nweapons; n >= 1; --n) {
            if (c.weaponspecialized[codeof<weaponcode>(n)]) return codeof<weaponcode>(n);
        }
    }

    // A character with several specializations chooses among those weapons only; one without any
    // chooses among its suitable proficiencies.
    const auto listed = [&](weaponcode weapon) {
        return suitable.has(weapon) && c.weaponprof[weapon] && (!c.specialized || c.weaponspecialized[weapon]);
    };
    return pickorleave(c, ask, {pricedweapons(purchase.weaponcost, listed), purchase.weaponcost},
                       [&] {
                           ask.writeat(1, 21, question);
                           ask.writeat(1, 23, "Enter your choice: ");
                       })
        .value_or(weaponcode::NoWeapon);
}

bool offersexpertise(const Character& c) {
    if (iswarriororcrusader(c)) return hasfighterprivileges(c) || c.charpoints >= 3;
    return c.charpoints >= (knowsarms(c) ? 4 : 5);
}

// A character outside the warrior group specializes late, and dearly.
bool outsiderfallsshort(const Character& c) {
    if (iswarriororcrusader(c)) return false;
    if (c.charpoints < outsiderspecializationprice(c)) return true;
    // The priest level is looked at first, so a priest who is also a rogue needs priest level 5,
    // whatever its rogue level.
    if (c.ispriest) return c.priestlevel < 5;
    return isanyrogue(c) ? c.roguelevel < 6 : c.wizardlevel < 7;
}

// Tests level and points together: a character of fighter level 3 with 3 points falls short even
// of level 2.
bool fallsshort(const Character& c, int fighterlevel) { return c.fighterlevel < fighterlevel || c.charpoints < 4; }

bool cannotspecialize(const Character& c) {
    // Chooses only the wording of the menu line; whether 3 is taken as an answer is up to
    // acceptsspecialization.
    if (!hasfighterprivileges(c) && c.charclass != classcode::SolamnicKnight && fallsshort(c, 2)) return true;
    return ((c.isranger || c.ispaladin) && fallsshort(c, 3)) || outsiderfallsshort(c);
}

bool acceptsspecialization(const Character& c) {
    if (!mayspecialize(c) || outsiderfallsshort(c)) return false;
    return (hasfighterprivileges(c) || !fallsshort(c, 2)) && (c.isfighter || !fallsshort(c, 3));
}

int askdesignation(const Character& c, Dialogue& ask, const WeaponPurchase& purchase) {
    // Worked out once, since nothing is sold while the question is open. Choice is accepted in any
    // case, while declining is ruled out as long as missilepointsowed gives 2 or more.
    const Array<bool, 1, 4> accepted{true, offersexpertise(c), acceptsspecialization(c),
                                     missilepointsowed(c, purchase) < 2};
    const Question question{.low = Choice,
                            .high = NotInterested,
                            .accepts = [&](int option) { return accepted[option]; },
                            .onback = OnBack::AskAgain};
    return ask
        .choose(question,
                [&] {
                    ask.clear();
                    ask.lines({"You may designate...", "1. Weapon of Choice (+1 \"to hit\")"});
                    if (accepted[Expertise]) ask.line("2. Weapon of Expertise (extra attacks)");
                    if (accepted[Expertise] && mayspecialize(c)) {
                        ask.line(cannotspecialize(c)
                                     ? "      [Insufficient level and/or points to specialize just now...]"
                                     : "3. Weapon of Specialization (best option)");
                    }
                    ask.line();
                    if (accepted[NotInterested]) ask.line("4. Not interested");
                    ask.line();
                    ask.write("Enter your choice: ");
                })
        .value_or(NotInterested);
}

}  // namespace

// For a pure wizard the limit is the 4 points that weaponofchoice would charge it.
bool candesignate(const Character& c) { return c.charpoints >= (ispurewizard(c) ? 4 : lowestweaponprice(c)); }

void designateweapons(Character& c, Dialogue& ask, WeaponPurchase& purchase) {
    const int option = askdesignation(c, ask, purchase);
    // Comes before the sales, so that their menus are built from proficiencies that the era
    // allows.
    dropunavailableweapons(c);
    if (option == Choice) weaponofchoice(c, ask, purchase);
    if (option == Expertise) weaponofexpertise(c, ask, purchase);
    if (option == Specialization) weaponofspecialization(c, ask, purchase);

    // The kit questions follow whatever option was taken, even if nothing was bought, and a
    // character that meets both conditions goes through both.
    if (issharpshooter(c)) {
        c.sharpshooterwpn = kitweapon(c, ask, purchase, missileweapons, "Which will be your sharpshooter weapon? ");
    }
    if (c.kitflag[kitnum::Gladiator]) {
        c.gladiatorwpn = kitweapon(c, ask, purchase, meleeweapons, "Which will be your best gladiator weapon? ");
    }
}

}  // namespace stargen::stage3
