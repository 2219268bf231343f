/*
 * Ties each restriction's code to a display name, to the character's flag that records it and, for
 * the eight that give up a school, to the flag of that school. Nothing is stored here: the
 * functions read and write the Character they are given, through the member pointers of the row. A
 * second list fixes the order in which held restrictions are reported.
 */
#include "core/rules/restrictions.h"

namespace stargen {
namespace {

using enum handicapcode;

// `flag` is followed without a test, so a row has to set it; `school` may stay null.
struct Restriction {
    std::string_view name;
    Flag flag = nullptr;
    Flag school = nullptr;  // the school that is given up
};

// A row is found by its code, which the row itself doesn't show, so the rows have to stay in the
// order of handicapcode. One out of place would give names and flags to the wrong codes.
constexpr ByCode<handicapcode, Restriction> restrictions{
    {"Chain Mail Only", &Character::chainmailonly},
    {"Priest HD 1d4", &Character::priesthd4},
    {"Priest HD 1d6", &Character::priesthd6},
    {"Priest Fights As Mage", &Character::priestfightsmage},
    {"Priest Fights As Rogue", &Character::priestfightsrogue},
    {"Priestly Weapons Only", &Character::priestweaponsonly},
    {"Learning Penalty -15%", &Character::learnpenalty15},
    {"Leather Armor Only", &Character::leatheronly},
    {"No Abjurations", &Character::noabjuration, &Character::abjurationschool},
    {"No Armor", &Character::noarmor},
    {"No Conjurations", &Character::noconjuration, &Character::conjurationschool},
    {"No Divinations", &Character::nodivination, &Character::divinationschool},
    {"No Enchantments", &Character::noenchantment, &Character::enchantmentschool},
    {"No Illusions", &Character::noillusion, &Character::illusionschool},
    {"No Invocations", &Character::noinvocation, &Character::invocationschool},
    {"No Magic Armor", &Character::nomagicarmor},
    {"No Magic Weapons", &Character::nomagicweapons},
    {"No Magic Weapons or Armor", &Character::nomagicarms},
    {"No Missiles", &Character::nomissiles},
    {"No Necromancy", &Character::nonecromancy, &Character::necromancyschool},
    {"No Potions Oils or Scrolls", &Character::nopotions},
    {"No Retaining Wealth", &Character::nowealth},
    {"No Rings Wands Etc.", &Character::norings},
    {"No Shield", &Character::noshield},
    {"No Alterations (Transmutations", &Character::noalteration, &Character::alterationschool},
    {"Studded Leather Armor Only", &Character::studdedonly},
    {"Thief Weapons Only", &Character::thiefweaponsonly},
    {"Weaponless Priest", &Character::weaponlesspriest},
    {"Weaponless Wizard", &Character::weaponlesswizard},
    {"Learning Penalty -25%", &Character::learnpenalty25},
};

// Differs from the table in two places: the -25% learning penalty follows the -15% one, and the
// two weaponless entries come before the ban on alterations. A code left out here would not be
// reported as held, even with its flag set.
constexpr handicapcode listorder[]{ChainMailOnly,
                                   PriestHitDie4,
                                   PriestHitDie6,
                                   PriestFightsAsMage,
                                   PriestFightsAsRogue,
                                   PriestlyWeaponsOnly,
                                   LearningPenalty15,
                                   LearningPenalty25,
                                   LeatherArmorOnly,
                                   NoAbjurations,
                                   NoArmor,
                                   NoConjurations,
                                   NoDivinations,
                                   NoEnchantments,
                                   NoIllusions,
                                   NoInvocations,
                                   NoMagicArmor,
                                   NoMagicWeapons,
                                   NoMagicWeaponsOrArmor,
                                   NoMissiles,
                                   NoNecromancy,
                                   NoPotionsOilsOrScrolls,
                                   NoRetainingWealth,
                                   NoRingsWandsEtc,
                                   NoShield,
                                   WeaponlessPriest,
                                   WeaponlessWizard,
                                   NoAlterations,
                                   StuddedLeatherArmorOnly,
                                   ThiefWeaponsOnly};

}  // namespace

std::string_view restrictionname(handicapcode restriction) { return restrictions[restriction].name; }

bool hasrestriction(const Character& c, handicapcode restriction) { return c.*restrictions[restriction].flag; }

// Walks the list, not the table, so the result doesn't depend on the order in which restrictions
// were imposed. It is empty if no flag is set.
std::vector<handicapcode> restrictionsheld(const Character& c) {
    std::vector<handicapcode> held;
    for (const handicapcode restriction : listorder) {
        if (hasrestriction(c, restriction)) held.push_back(restriction);
    }
    return held;
}

// Works by assignment, so imposing a restriction again changes nothing more.
void applyhandicap(Character& c, handicapcode restriction) {
    const Restriction& row = restrictions[restriction];
    c.*row.flag = true;
    // Without the test, a row such as "No Shield" would have its null school pointer followed.
    if (row.school) c.*row.school = false;
}

}  // namespace stargen
