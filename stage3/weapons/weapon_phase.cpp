/*
 * Runs the weapon phase from the first question to the accepted summary. chooseweapons calls
 * armcharacter, which grants the points and hands over to buyweapons; there the purchase screens
 * repeat until the user approves the result. The screens share the character and a WeaponPurchase,
 * and a rejected pass is undone by copying back an earlier state of the character. A phase that
 * ends early goes to the unarmed styles instead, and on both paths the class flags are set again
 * at the end.
 */
#include "stage3/weapons/weapon_phase.h"

#include <algorithm>

#include "core/rules/class_flags.h"
#include "core/rules/levels.h"
#include "core/rules/sub_abilities.h"
#include "core/screens/displays.h"
#include "core/screens/unarmed_style.h"
#include "core/state/reset.h"
#include "stage3/weapons/availability.h"
#include "stage3/weapons/designations.h"
#include "stage3/weapons/group_menu.h"
#include "stage3/weapons/preference.h"
#include "stage3/weapons/single_weapons.h"
#include "stage3/weapons/styles.h"
#include "stage3/weapons/weapon_menu.h"

namespace stargen::stage3 {
namespace {

// A dual-class character buys weapons only as the classes that it has reached.
void keepreachedclasses(Character& c) {
    if (!isdualclassed(c)) return;
    clearclassflags(c);
    for (const ClassPhase& phase : classphases(c)) {
        // The class must have been passed by at least one level: a phase that starts at 3 counts
        // from level 4. chooseweapons sets the flags of all phases again at the end.
        if (c.level > phase.start) setclassflags(c, phase.charclass);
    }
}

void showopening(const Character& c, Dialogue& ask) {
    ask.clear();
    ask.write("Press \"Enter\" to begin weapon selection...");
    ask.readline();
    ask.clear();
    showheader(c, ask);
    ask.line("You have ", c.charpoints, " character points remaining.");
}

// The highest grant wins and grants do not add up: a warrior who is also a rogue gets 8, not 14.
int classgrant(const Character& c) {
    if (c.iswarrior || c.isranger || c.ispaladin) return 8;
    if (c.ispriest || c.isdruid || c.isshaman || c.iscrusader || c.ismonk) return 8;
    return isanyrogue(c) ? 6 : 3;
}

void grantweaponpoints(Character& c, Dialogue& ask) {
    ask.line("Your class entitles you to an additional ", classgrant(c), " points now for weapons.");
    c.charpoints += classgrant(c);
    // The bonus comes on top of the class grant, and a warrior whose knowledge earns none sees no
    // message about it.
    if (c.iswarrior && bonusprofs[c.knowledge] > 0) {
        ask.line("As a fighter, you get a bonus of ", bonusprofs[c.knowledge], " for knowledge.");
        c.charpoints += bonusprofs[c.knowledge];
    }
    ask.line("You have ", c.charpoints, " character points at this time.");
    ask.lines({isweaponless(c) ? "  However, you may not choose any." : "  Choose your weapons now.", ""});
    ask.presstocontinue();
}

// Runs through the purchase screens until the user accepts the result; false after "x".
bool buyweapons(Character& c, Dialogue& ask, Preference preference) {
    if (c.charclass != classcode::NonAdventurer) weaponflags(c);
    weaponavailability(c);

    // The copy is taken after the points are granted and the flags are set, so a "no" gives back
    // the spent points without granting them twice. A change to the character that should survive
    // a rejected pass has to be made above this loop.
    for (const Character start = c;; c = start) {
        // Made anew for each pass, so the spending cap and the missile debt start from zero again.
        WeaponPurchase purchase{.preference = preference};
        // Has to come before the single weapons, whose menu leaves out what an owned group covers.
        if (iswarriororcrusader(c)) weapongroups(c, ask, purchase);
        singleweapons(c, ask, purchase);
        if (ask.goback) return false;
        // Without this right the character is offered neither the designations nor the fighting
        // styles, nor the armor and shield that go with them.
        if (candesignate(c)) {
            designateweapons(c, ask, purchase);
            fightingstyles(c, ask, purchase);
        }
        const bool accepted = ask.confirm([&] {
            showweaponprofs(c, ask);
            ask.line();
            ask.write("Okay? (Y/N) ");
        });
        if (accepted) return true;
    }
}

// False when the phase ends early: after "x", and for a character that does without weapons.
bool armcharacter(Character& c, Dialogue& ask) {
    const std::optional<Preference> preference = weaponmasterpreference(c, ask);
    // Asked before the points and class flags change, so an "x" here leaves them as they were.
    if (!preference) return false;
    computelevels(c, c.level);
    keepreachedclasses(c);
    showopening(c, ask);
    // Ends before the grant, whereas a weaponless character below still receives the points.
    if (isunarmedpsionicist(c)) return false;
    if (c.charclass != classcode::NonAdventurer) {
        grantweaponpoints(c, ask);
        if (isweaponless(c)) return false;
    }
    return buyweapons(c, ask, *preference);
}

bool leavesnohandforshield(const Character& c) {
    using enum weaponcode;
    using enum stylecode;
    constexpr weaponcode twohanded[] = {Chain, Harpoon, BecDeCorbin, GlaiveGuisarme, Sai};
    constexpr stylecode shieldless[] = {StyleBonus1, OneHandStyle2, TwoHandStyle, TwoWeaponStyle, TwoWeaponStyle2};

    const auto designated = [&](weaponcode weapon) {
        return weapon == c.wpnofchoice || weapon == c.wpnofexpertise || c.weaponspecialized[weapon];
    };
    // Tested before the shield, so specializing in BecDeCorbin gives true even with shield
    // proficiency.
    if (std::ranges::any_of(twohanded, designated)) return true;
    // A shield style or proficiency outweighs the styles below: with it, TwoHandStyle alone does
    // not give true.
    if (c.fightingstyle[ShieldStyle] || c.shieldprof) return false;
    return std::ranges::any_of(shieldless, [&](stylecode style) { return c.fightingstyle[style]; });
}

// The closing step of a phase that ends early. An "x" that ended it outlasts the question.
void unarmedspecialization(Character& c, Dialogue& ask) {
    const bool goback = ask.goback;
    chooseunarmedstyle(c, ask);
    ask.goback = goback;
    clearundeadclassgroup(c);
}

}  // namespace

void chooseweapons(Character& c, Dialogue& ask) {
    undeadclassgroup(c);
    if (armcharacter(c, ask)) {
        // Judged once the user has accepted the purchases, since it rests on the designations and
        // styles chosen there.
        c.weaponnoshield = leavesnohandforshield(c);
    } else {
        unarmedspecialization(c, ask);
    }
    // Brings back the classes that keepreachedclasses left out for the purchases.
    for (const ClassPhase& phase : classphases(c)) setclassflags(c, phase.charclass);
}

}  // namespace stargen::stage3
