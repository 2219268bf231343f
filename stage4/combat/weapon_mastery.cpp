/*
 * Writes the bonuses a character has with particular weapons and ways of fighting, and then hands
 * over to the weapon list. Racial and class bonuses come first, then fighting styles, the three
 * mastery tiers, specializations and at most one favoured weapon. The sections are independent of
 * each other and only read the character; the weapon list at the end is the one step that may
 * change it.
 */
#include "stage4/combat/weapon_mastery.h"

#include "core/rules/weapons.h"
#include "stage4/combat/weapon_list.h"

namespace stargen::stage4 {
namespace {

using enum stylecode;

struct ToHitBonus {
    // Points to a flag of Character, so the table can be constant and is read for any character
    // through c.*bonus.held.
    Flag held;
    std::string_view text;
};

// Race and class have separate entries for the same weapon, so a character with both flags gets
// two lines.
constexpr ToHitBonus tohitbonuses[] = {
    {&Character::raceaxebonus, "axe (racial)"},
    {&Character::classaxebonus, "axe (sectarian)"},
    {&Character::racecrossbowbonus, "crossbow (racial)"},
    {&Character::classcrossbowbonus, "crossbow (sectarian)"},
    {&Character::racedaggerbonus, "dagger (racial)"},
    {&Character::classdaggerbonus, "dagger (sectarian)"},
    {&Character::racejavelinbonus, "javelin (racial)"},
    {&Character::classjavelinbonus, "javelin (sectarian)"},
    {&Character::racedartbonus, "dart (racial)"},
    {&Character::classdartbonus, "dart (sectarian)"},
    {&Character::raceswordbonus, "sword (racial)"},
    {&Character::classswordbonus, "sword (sectarian)"},
    {&Character::raceshortswordbonus, "shortsword (racial)"},
    {&Character::classshortswordbonus, "shortsword (sectarian)"},
    {&Character::racespearbonus, "spear (racial)"},
    {&Character::classspearbonus, "spear (sectarian)"},
    {&Character::racelongswordbonus, "longsword (racial)"},
    {&Character::classlongswordbonus, "longsword (sectarian)"},
    {&Character::racetridentbonus, "trident (racial)"},
    {&Character::classtridentbonus, "trident (sectarian)"},
};

// The title ends with an open bracket; masterylines adds the weapon's name and closes it.
struct MasteryTier {
    Mastery tier;
    std::string_view title, benefit;
};

// From the highest tier down, which is also the order on the sheet.
constexpr MasteryTier masterytiers[] = {
    {Mastery::GrandMaster, "Weapon of Grand Mastery [", "+3 to hit & damage, bigger damage dice, more"},
    {Mastery::HighMaster, "Weapon of High Mastery [", "+3 to hit & damage, more"},
    {Mastery::Master, "Weapon of Mastery [", "+3 to hit & damage"},
};

// Without benefits only the title is printed. The two-weapon styles use that, as their benefits
// also depend on things other than the style.
void stylelines(const Character& c, Writer& sheet, stylecode style,
                std::initializer_list<std::string_view> benefits = {}) {
    if (!c.fightingstyle[style]) return;
    sheet.line(stylename[style], " Fighting Specialist --");
    sheet.lines(benefits);
}

void twoweaponlines(const Character& c, Writer& sheet) {
    // Either style or the ranger's ability is enough to get this section; ambidexterity alone is
    // not.
    if (!c.fightingstyle[TwoWeaponStyle] && !c.fightingstyle[TwoWeaponStyle2] && !c.twoweaponability) return;
    const bool ambidextrous = c.traitflag[traitcode::Ambidexterity];
    // The ranger's title stands in for the style titles, so a ranger who has a style as well sees
    // only this one.
    if (c.twoweaponability && !ambidextrous) {
        sheet.line("Two-Weapon Style as lightly-armored Ranger");
    } else {
        stylelines(c, sheet, TwoWeaponStyle);
        stylelines(c, sheet, TwoWeaponStyle2);
    }
    // Ambidexterity and the ranger's ability each remove the penalty by themselves. With only
    // TwoWeaponStyle the sheet shows the style's title, the -2 line and the limit on the second
    // weapon's size.
    sheet.line(ambidextrous || c.twoweaponability ? "  No penalties \"to hit\" using two weapons concurrently."
                                                  : "  -2 \"to hit\" for second of two weapons used concurrently");
    // Only TwoWeaponStyle2 lifts the limit on size; having no penalty does not.
    if (!c.fightingstyle[TwoWeaponStyle2]) sheet.line("  Second weapon must be smaller than primary weapon.");
}

void specialweaponbonus(const Character& c, Writer& sheet) {
    if (c.racialweaponbonus) sheet.line("Special Weapon Bonus --");
    for (const ToHitBonus& bonus : tohitbonuses) {
        if (c.*bonus.held) sheet.line("Bonus of +1 \"to hit\" with ", bonus.text);
    }
    // Each style's benefits are written out at its call, so a new style needs a call here to
    // appear in this section.
    stylelines(c, sheet, StyleBonus1, {"  Bonus of 1 on armor class fighting one-handed, no shield."});
    stylelines(c, sheet, OneHandStyle2, {"  Bonus of 2 on armor class fighting one-handed, no shield."});
    stylelines(c, sheet, ShieldStyle, {"  Bonus of 1 \"to hit\" OR on armor class fighting weapon-and-shield"});
    stylelines(c, sheet, TwoHandStyle, {"  +1 \"to hit\" using 1-handed weapon in 2 hands; +3 on speed factor"});
    twoweaponlines(c, sheet);
    stylelines(c, sheet, MissileStyle,
               {"  Reduced movement penalties while shooting;", "  Bonus of 1 on armor class while exchanging fire."});
    stylelines(c, sheet, SaddleStyle, {"  Reduced (by 2) \"to hit\" penalties shooting from the saddle."});
    stylelines(c, sheet, ThrownStyle,
               {"  Reduced movement penalties while throwing weapons;",
                "  Bonus of 1 on armor class while exchanging thrown weapons."});
    stylelines(c, sheet, SpecialStyle, {"  Special fighting style.  Work with your referee."});
}

void masterylines(const Character& c, Writer& sheet) {
    // Going through the tiers on the outside groups the weapons by tier, highest first, instead of
    // by weapon.
    for (const MasteryTier& row : masterytiers) {
        for (const weaponcode weapon : every<weaponcode>) {
            if (masteryof(c, weapon) != row.tier) continue;
            sheet.line(row.title, weaponname(weapon), "]: ", row.benefit);
            sheet.line("High fighter levels only, ask your referee.");
        }
    }
}

void specializationlines(const Character& c, Writer& sheet) {
    // These weapons get the right to shoot first where the others get melee damage.
    constexpr WeaponSet loadedweapons = bows | crossbows | slings | firearms;
    for (const weaponcode weapon : every<weaponcode>) {
        // A weapon has a single mastery value, so one already listed under a higher tier does not
        // appear here again.
        if (masteryof(c, weapon) != Mastery::Specialist) continue;
        sheet.line("Weapon of Specialization [", weaponname(weapon), "]: ",
                   loadedweapons.has(weapon) ? "+1 to hit, shoot first if loaded;" : "+1 to hit; +2 damage in melee");
        const int feet = weaponrow(weapon).ranges.pointblankfeet;
        // Weapons without a point-blank distance have 0 and get no second line.
        if (feet > 0) sheet.line("           +2 damage at point-blank range (", feet, " feet)");
    }
}

// A kit's weapon takes the place of the weapon of choice.
void favoriteweaponline(const Character& c, Writer& sheet) {
    // Puts the weapon's name between the two texts, so the title must end with an open bracket and
    // the benefit must begin with the closing one.
    const auto line = [&](std::string_view title, weaponcode weapon, std::string_view benefit) {
        sheet.line(title, weaponname(weapon), benefit);
    };
    // Prints at most one line, with the sharpshooter's weapon before the gladiator's. If the kit's
    // weapon is also the weapon of choice, the two bonuses of 1 are shown as +2; if they differ,
    // the weapon of choice is not mentioned.
    if (const weaponcode weapon = c.sharpshooterwpn; weapon != weaponcode::NoWeapon) {
        if (weapon == c.wpnofchoice)
            return line("Weapon of Choice + Sharpsooting [", weapon, "]: +2 to hit, +1 damage");
        return line("Sharpshooter Weapon [", weapon, "]: +1 to hit, +1 damage");
    }
    if (const weaponcode weapon = c.gladiatorwpn; weapon != weaponcode::NoWeapon) {
        if (weapon == c.wpnofchoice) return line("Weapon of Choice + Gladiator Bonus [", weapon, "]: +2 to hit");
        return line("Gladiator Bonus Weapon [", weapon, "]: +1 to hit");
    }
    // Reached only when neither kit weapon is set.
    if (c.wpnofchoice != weaponcode::NoWeapon) line("Weapon of Choice [", c.wpnofchoice, "]: +1 to hit");
}

}  // namespace

void weaponmastery(Character& c, Writer& sheet) {
    // The weapon list must stay last: it takes the character as changeable and leaves an undead
    // without a class group.
    specialweaponbonus(c, sheet);
    masterylines(c, sheet);
    specializationlines(c, sheet);
    favoriteweaponline(c, sheet);
    weaponprofs(c, sheet);
}

}  // namespace stargen::stage4
