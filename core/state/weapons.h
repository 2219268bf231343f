/*
 * Keeps the weapon side of a character: what was bought, which groups are familiar, and the combat
 * figures. Weapons and CombatValues hold tables indexed by weaponcode, while WeaponFamiliarity has
 * only group flags. The structs hold no logic, so setting a whole-group flag in Weapons leaves the
 * weaponprof table as it was.
 */
#pragma once

#include "core/base/array.h"
#include "core/base/number.h"
#include "core/base/text.h"
#include "core/state/codes/weapons.h"

namespace stargen {

// What the weapon phase sells.
struct Weapons {
    ByCode<weaponcode, bool> weaponprof, weaponracebonus, weaponclassbonus;
    ByCode<weaponcode, bool> weaponspecialized, weaponmaster, weaponhighmaster, weapongrandmaster;
    // A single flag beside the table weaponspecialized; setting an entry there does not set it.
    bool specialized{};
    weaponcode wpnofchoice{}, wpnofexpertise{}, sharpshooterwpn{}, gladiatorwpn{};

    // Whole groups.
    bool allaxpickhammer{}, allaxes{}, allpicks{}, allhammers{}, allbows{}, allclubmaceflail{}, allmaces{}, allclubs{};
    bool allflails{}, allcrossbows{}, alldaggers{}, alllances{}, allspearpolearms{}, allpolearms{}, allpoleaxes{};
    bool allbills{}, allglaives{}, allbeaked{}, allspearjavelin{}, allspears{}, alljavelins{}, allswords{};
    bool allancientswords{}, allromanswords{}, allmideastswords{}, allorientswords{}, allshortswords{};
    bool allmediumswords{}, alllargeswords{}, allfencing{}, allchainrope{}, allmartialarts{}, allfirearms{};
    bool allrifles{}, allshotguns{}, allhandguns{}, allhandmatch{}, allmatchlocks{}, allwheellocks{}, allsnaplocks{};

    bool operator==(const Weapons&) const = default;
};

// The groups in which the character knows a weapon.
struct WeaponFamiliarity {
    // Umbrella flags of Weapons such as allswords and allfirearms have no counterpart here.
    bool groupaxes{}, grouppicks{}, grouphammers{}, groupbows{}, groupmaces{}, groupclubs{}, groupflails{};
    bool groupcrossbows{}, groupdaggers{}, grouplances{}, groupspearpolearms{}, grouppoleaxes{}, groupbills{};
    bool groupglaives{}, groupbeakedpolearms{}, groupspears{}, groupjavelins{}, groupancientswords{};
    // Two names differ from those in Weapons: grouparabswords answers to allmideastswords, and
    // grouporientalswords to allorientswords.
    bool groupromanswords{}, grouparabswords{}, grouporientalswords{}, groupshortswords{}, groupmediumswords{};
    bool grouplargeswords{}, groupfencing{}, groupchains{}, groupmartialarts{}, grouprifles{}, groupshotguns{};
    bool grouphandguns{}, groupmatchlocks{}, grouphandmatch{}, groupwheellocks{}, groupsnaplocks{};

    bool operator==(const WeaponFamiliarity&) const = default;
};

struct CombatValues {
    ByCode<weaponcode, bool> weaponavailable;
    ByCode<stylecode, bool> fightingstyle;
    bool armorprof{}, shieldprof{};
    // The four armour class values are stored side by side, not derived from one another, so
    // changing one leaves the others as they were.
    ShortInt thac0, armorclass, racialac, unequippedac, rearac;
    Integer meleeadj, missileadj;
    Text<40> damagetext;

    bool operator==(const CombatValues&) const = default;
};

}  // namespace stargen
