/*
 * Checks the weapon and proficiency sections of stage 4 on characters whose training is set field
 * by field. Full layouts are compared with stored files, while the short text of an unarmed undead
 * is spelled out line by line. Two tests also check that writing a section leaves the character as
 * it was.
 */
#include "core/rules/specials.h"
#include "core/screens/unarmed_style.h"
#include "stage4/abilities/proficiency_list.h"
#include "stage4/combat/weapon_mastery.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using enum weaponcode;

TEST(WeaponSection, ListsEachWeaponUnderItsHighestTierAndClearsNothing) {
    Character c = makecharacter(racecode::Elf, classcode::Fighter);
    for (const weaponcode weapon : {Spear, LongSword, HeavyCrossbow, Derringer, Musket, Boxing})
        c.weaponprof[weapon] = true;
    for (const weaponcode weapon : {Spear, LongSword, HeavyCrossbow}) c.weaponspecialized[weapon] = true;
    // The long sword now stands in four tiers at once, from proficient to high master, and must be
    // listed under the highest; the spear stops at master.
    c.weaponmaster[Spear] = c.weaponmaster[LongSword] = c.weaponhighmaster[LongSword] = true;
    c.wpnofchoice = c.gladiatorwpn = LongSword;
    c.racelongswordbonus = c.allspears = c.allaxpickhammer = c.groupcrossbows = true;
    c.fightingstyle[stylecode::TwoWeaponStyle] = c.fightingstyle[stylecode::MissileStyle] = true;

    // Kept for the comparison at the end: the section may not clear flags while it works out which
    // weapons are left to list.
    const Character before = c;
    TextWriter sheet;
    stage4::weaponmastery(c, sheet);
    expectfile("stage4/expected/weapon_section.txt", sheet.text());
    EXPECT_TRUE(c == before);
}

TEST(WeaponSection, AnUnarmedUndeadFightsAsItsGroup) {
    Character c = makecharacter(racecode::Human, classcode::Undead);
    c.undeadattacksas = classgroup::Wizard;
    c.weaponlesswizard = true;
    applyability(c, specialcode::UnarmedCombatSpecialist);
    // Three typed answers serve the two choices below, and the first is a letter where the others
    // are numbers.
    Rig rig{"x", "4", "2"};
    chooseunarmedstyle(c, rig.ask);
    chooseunarmedstyle(c, rig.ask);
    EXPECT_EQ(c.charpoints, 1);

    TextWriter sheet;
    stage4::weaponmastery(c, sheet);
    EXPECT_THAT(linesof(sheet.text()),
                testing::ElementsAre("Weapon of Specialization [Martial Arts]: +1 to hit; +2 damage in melee",
                                     "/Aldric has decided not to learn to use weapons,", "  other than his own body.",
                                     "All other weapon use is at a penalty of -5 (\"nonproficiency\").", "", ""));
    // The undead takes the wizard's penalty through undeadattacksas, but must not be left marked
    // as a wizard afterwards.
    EXPECT_FALSE(c.iswizard);
}

TEST(ProficiencySection, GivesEveryRatingWithItsLimit) {
    using enum profcode;
    Character c = makecharacter(racecode::Human, classcode::Ranger);
    c.sex = sexcode::Female;
    for (const profcode prof : {AnimalLore, BlindFighting, LandRiding, Tailoring, Tracking, Throwing}) {
        c.hasprof[prof] = true;
        c.profbase[prof] = prof == Tailoring ? 16 : 7;
    }
    c.trackingability = true;
    c.profmod[Tracking] = 5;
    c.profmod[ModernLanguage] = 1;
    c.langnum = c.mentalacbought = c.throwfarther = 2;
    c.unlistedpoints = 3;
    c.modlan = c.anchist = c.instruments = 1;
    // Names and ratings share an index that starts at 1. The ratings come out as 4, 8, 12 and 16,
    // all different, so a name paired with the wrong rating changes the text.
    for (int place = 1; const char* name : {"Common", "Elvish", "Lute", "Roman"}) {
        c.profspecific[place] = name;
        c.profrating[place] = 4 * place;
        ++place;
    }
    c.hashiprof[hiprofcode::Bravery] = c.hashiprof[hiprofcode::DeathBlow] = true;
    // Bravery gets a rating and a modifier, while DeathBlow has just its flag.
    c.hiprofrating[hiprofcode::Bravery] = 4;
    c.hiprofmod[hiprofcode::Bravery] = 2;

    TextWriter sheet;
    stage4::nonweaponprofs(c, sheet);
    stage4::hiskillssheet(c, sheet);
    expectfile("stage4/expected/proficiency_section.txt", sheet.text());
}

}  // namespace
}  // namespace stargen::test
