/*
 * Holds the weapon catalogue and answers what a character can do with a weapon: the tier held in
 * it, the tags printed after its name, and whether weapons are denied altogether. Answers are
 * worked out afresh from the character's flags, with nothing cached. Two functions do change the
 * character: undeadclassgroup lends an undead the flag of the group it attacks as, and
 * clearundeadclassgroup takes such flags away. Code that needs the lent flag has to run between
 * the two.
 */
#include "core/rules/weapons.h"

#include <algorithm>

namespace stargen {
namespace {

// Name, weight, statistics, ranges, damage in two hands.
constexpr ByCode<weaponcode, Weapon> catalogue{
    {"Hand Axe", 5, "M(3) Slashing Spd 4 1d6/1d4 L", {10, 20, 30}},
    {"Battle Axe", 7, "M(5) Slashing Spd 7 1d8/1d10 L"},
    {"Footman's Flail", 15, "L(6) Bludgeoning Spd 7 1d6+1/2d4 L"},
    {"Club", 3, "M(3) Bludgeoning Spd 4 1d6/1d3 L", {10, 20, 30}},
    {"Horseman's Flail", 5, "M(5) Bludgeoning Spd 6 1d4+1/1d4+1 L"},
    {"Footman's Mace", 10, "L(8) Bludgeoning Spd 7 1d6+1/1d6 L"},
    {"War Hammer", 6, "M(5) Bludgeoning Spd 4 1d4+1/1d4 L", {10, 20, 30}},
    {"Horseman's Mace", 6, "M(3) Bludgeoning Spd 6 1d6/1d4 L", {10, 15, 20}},
    {"Morning Star", 12, "M(5) Piercing-Bludgoning Spd 7 2d4/1d6+1 L"},
    {"Long Bow", 3, "L(6) Piercing (arrows) Spd 7 1d6/1d6 L", {70, 140, 210, 30}},
    {"Short Bow", 2, "M(3) Piercing (arrows) Spd 7 1d6/1d6 L", {50, 100, 150, 30}},
    {"Composite Bow", 3, "L(6) Piercing (arrows) Spd 7 1d6/1d6 L", {40, 80, 170, 30}},
    {"Heavy Crossbow", 14, "M(5) Piercing (bolts) Spd 10 1d8+1/1d10+1 L", {80, 160, 240, 60}},
    {"Light Crossbow", 7, "M(3) Piercing (bolts) Spd 7 1d6+1/1d8+1 L", {60, 120, 180, 60}},
    {"Derringer", 1, "M Piercing (bullets) Spd 2(1) 1d6 + special", {5}},
    {"Army Revolver", 3, "S Piercing (bullets) Spd 3(1) 2d6+1 + special", {30, 75, 125}},
    {"Navy Revolver", 3, "S Piercing (bullets) Spd 3(1) 2d6-1 + special", {30, 75, 100}},
    {"Knife", 1, "S(1) Piercing/Slashing Spd 2 1d3/1d2 L"},
    {"Bardiche", 12, "L(8) Slashing Spd 9 2d4/2d6 L"},
    {"Glaive", 8, "L(8) Slashing Spd 9 2d4/2d6 L"},
    {"Glaive-Guisarme", 10, "L(9) Piercing/Slashing Spd 8 2d4/2d6 L"},
    {"Guisarme", 10, "L(7) Slashing Spd Spd 8 2d4/2d8 L"},
    {"Guisarme-Volgue", 8, "L(7) Slashing Spd Spd 8 2d4/2d8 L"},
    {"Halberd", 15, "L(7) Piercing/Slashing Spd 9 1d10/2d6 L"},
    {"Voluge", 12, "L(8) Slashing Spd 10 2d4/2d4 L"},
    {"Military Fork", 7, "L(7) Piercing Spd 7 1d8/2d4 L"},
    {"Partisan", 8, "L(7) Piercing Spd 9 1d6/1d6+1 L"},
    {"Ranseur", 7, "L(7) Piercing Spd 8 2d4/2d4 L"},
    {"Spetum", 7, "L(7) Piercing Spd 8 1d6+1/2d6 L"},
    {"Carbine", 7, "M Piercing (bullets) Spd 7(2) 2d6-1 + special", {50, 125, 150}},
    {"Rifle", 9, "M Piercing (bullets) Spd 8(2) 3d6-1 + special", {60, 150, 200}},
    {"Repeating Carbine", 7, "M Piercing (bullets) Spd 4(2) 2d6+1 + special", {50, 125, 150}},
    {"Repeating Rifle", 9, "M Piercing (bullets) Spd 5(2) 3d6+1 + special", {60, 150, 200}},
    {"Scattergun", 7, "M Piercing (shot) Spd 5(2) 3d6 + special", {5, 10, 15}},
    {"Shotgun", 8, "M Piercing (shot) Spd 5(2) 3d6 + special", {5, 20, 50}},
    {"Sling", 1, "S(1) Bludgeoning Spd 6 1d4/1d4 L", {25, 50, 100}},
    {"Staff Sling", 2, "M(5) Bludgeoning Spd 11 1d4+1/1d6+1 L", {5, 30, 45}},
    {"Harpoon", 6, "L(7) Piercing Spd 7 2d4/2d6 L", {10, 20, 30}},
    {"Javelin", 2, "M(4) Piercing Spd 4 1d4/1d4 L", {20, 40, 60}},
    {"Spear", 5, "M(5) Piercing Spd 6 1d6/1d8 L", {10, 20, 30}, "1d6+1/2d4 L"},
    {"Trident", 5, "L(6) Piercing Spd 7 1d6+1/2d4 L", {10, 15, 20}, "1d8+1/3d4 L"},
    {"Bastard Sword", 10, "M(6) Slashing Spd 6 1d8/1d12 L", {}, "2d4/2d8 L"},
    {"Broad Sword", 4, "M(5) Slashing Spd 5 2d4/1d6+1 L"},
    {"Cutlass", 4, "M(5) Slashing Spd 5 1d6+1/1d8+1 L"},
    {"Foil", 4, "M(5) Slashing Spd 5 1d6+1/1d8+1 L"},
    {"Kopesh", 7, "M(5) Slashing Spd 9 2d4/1d6 L"},
    {"Long Sword", 4, "M(5) Slashing Spd 5 1d8/1d12 L"},
    {"Machete", 5, "M(3) Slashing Spd 6 1d8/1d8 L"},
    {"Rapier", 4, "M(4) Piercing Spd 4 1d6/1d8 L"},
    {"Saber", 5, "M(4) Slashing Spd 5 1d6+1/1d8+1 L"},
    {"Scimitar", 4, "M(5) Slashing Spd 5 1d8/1d8 L"},
    {"Short Sword", 3, "S(2) Piercing Spd 3 1d6/1d8 L"},
    {"Hatchet", 5, "M(3) Slashing Spd 4 1d6/1d4 L"},
    {"Military Pick", 6, "M(5) Piercing Spd 7 1d6+1/2d4 L"},
    {"Dagger", 1, "S(2) Piercing Spd 2 1d4/1d3? L", {10, 15, 20}},
    {"Lance", 5, "L(7) Piercing Spd 6 1d6/1d8 L, double if mounted charge"},
    {"Bec de Corbin", 10, "L(8) Piercing-Bludgeoning Spd 9 1d8/1d6 L"},
    {"Katana", 6, "M(5) Slashing-Piercing Spd 4 1d10/1d12 L", {}, "2d6/2d6 L"},
    {"Two-Handed Sword", 15, "L(5) Slashing Spd 10 1d10/3d6 L"},
    {"Chain", 3, "L(3) Bludgeoning Spd 5 1d4+1/1d4 L"},
    {"Sai", 2, "S(1) Bludgeoning Spd 2 1d4/1d2? L"},
    {"Nunchaku", 3, "M(3) Bludgeoning Spd 3 1d6/1d6 L"},
    {"Bo Stick", 4, "L(5) Bludgeoning Spd 3 1d6/1d4 L"},
    {"Arquebus", 10, "M Piercing (shot) Spd 15 1d10/1d10 L + special"},
    {"Hand Gunne", 5, "Check with your referee."},
    {"Caliver", 5, "Check with your referee."},
    {"Musket", 5, "Check with your referee."},
    {"Belt Pistol", 5, "Check with your referee."},
    {"Horse Pistol", 5, "Check with your referee."},
    {"Military Dart", 3, "S(1) Piercing Spd 2 1d3/1d2 L", {10, 20, 40}},
    {"Sickle", 5, "Check with your referee."},
    {"Staff", 4, "L(6) Bludgeoning Spd  4 1d6/1d6 L"},
    {"Lasso", 3, "M(3) Special Spd 10 special", {10, 20, 30}},
    {"Net", 10, "M(5) Special Spd 10 special"},
    {"Boxing"},
    {"Martial Arts"},
    {"Wrestling"},
    {"Hoopak", 3, "L(5) Bludgeoning Spd 3 1d4+1/1d6+1 as staff, 1d6/1d4 as sling", {25, 50, 100}},
};

// Indexed by Mastery, so a new tier needs its tag at the same position. A tag brings its own
// leading space, and None is empty, which lets weapontags join them without separators.
constexpr Array<std::string_view, Mastery::None, Mastery::GrandMaster> masterytags{"", " (specialist)", " (master)",
                                                                                   " (high master)", " (grand master)"};

struct UndeadGroup {
    classgroup attacksas;
    Flag member;
};

// Both undead functions walk this table, so a group added here is lent and cleared alike. A value
// of undeadattacksas that has no row lends nothing.
constexpr UndeadGroup undeadgroups[] = {
    {classgroup::Warrior, &Character::iswarrior},
    {classgroup::Priest, &Character::ispriest},
    {classgroup::Rogue, &Character::isrogue},
    {classgroup::Wizard, &Character::iswizard},
};

}  // namespace

// Rows are found by position, so they must keep the order of weaponcode; the sets built with
// WeaponSet::range in the header rest on that order too. Parts that a row leaves out are zero or
// empty: Boxing weighs 0 and has no statistics, and the Derringer has a short range of 5 with 0
// for the other three numbers.
const Weapon& weaponrow(weaponcode weapon) { return catalogue[weapon]; }

Mastery masteryof(const Character& c, weaponcode weapon) {
    // Tested from the top down, so that a lower flag still set beside a higher one does not hide
    // it: with both weaponspecialized and weaponmaster set the result is Master. Proficiency is
    // not consulted.
    if (c.weapongrandmaster[weapon]) return Mastery::GrandMaster;
    if (c.weaponhighmaster[weapon]) return Mastery::HighMaster;
    if (c.weaponmaster[weapon]) return Mastery::Master;
    return c.weaponspecialized[weapon] ? Mastery::Specialist : Mastery::None;
}

std::vector<weaponcode> proficientweapons(const Character& c) {
    std::vector<weaponcode> weapons;
    for (const weaponcode weapon : every<weaponcode>) {
        if (c.weaponprof[weapon] && !unarmedstyles.has(weapon)) weapons.push_back(weapon);
    }
    // The loop yields catalogue order, in which Hand Axe precedes Battle Axe, so the list is
    // sorted afterwards. weaponname is the sort key; the vector still holds codes.
    std::ranges::sort(weapons, {}, weaponname);
    return weapons;
}

std::string weapontags(const Character& c, weaponcode weapon) {
    // The tags are independent and add up in this order. A chosen weapon held at master tier gives
    // " (choice) (master)", and one with no distinction gives an empty string.
    return concat(weapon == c.wpnofchoice ? " (choice)" : "", weapon == c.wpnofexpertise ? " (expert)" : "",
                  weapon == c.sharpshooterwpn ? " (sharpshooter)" : "", weapon == c.gladiatorwpn ? " (gladiator)" : "",
                  masterytags[masteryof(c, weapon)]);
}

bool isunarmedpsionicist(const Character& c) {
    // One of the three armed flags is enough to make this false, and other classes get false
    // whatever their flags.
    return c.charclass == classcode::Psionicist && !c.psifullyarmed && !c.psimediumarmed && !c.psilightlyarmed;
}

bool isweaponless(const Character& c) { return c.weaponlesswizard || c.weaponlesspriest || isunarmedpsionicist(c); }

void undeadclassgroup(Character& c) {
    if (c.charclass != classcode::Undead) return;
    // Or-ing keeps a flag that was already set. With undeadattacksas at Priest, ispriest becomes
    // true and the other three stay as they were.
    for (const UndeadGroup& group : undeadgroups) c.*group.member |= group.attacksas == c.undeadattacksas;
}

void clearundeadclassgroup(Character& c) {
    if (c.charclass != classcode::Undead) return;
    // All four flags go, not just the one that was lent, so a flag set before undeadclassgroup ran
    // is lost as well.
    for (const UndeadGroup& group : undeadgroups) c.*group.member = false;
}

}  // namespace stargen
