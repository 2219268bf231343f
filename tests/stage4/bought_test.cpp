/*
 * Checks the lists of what a character bought with class points and with character points. The
 * section functions are called directly through written(), without building a whole template, and
 * the result is compared line by line. ElementsAre therefore fixes the order, the headings and the
 * empty lines, and an extra line fails as surely as a missing one.
 */
#include "stage4/abilities/bought.h"

#include "core/rules/specials.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using enum classcode;
using enum specialcode;
using testing::ElementsAre;

// Takes any function that writes a character to a TextWriter, so both kinds of list go through it.
// An empty string in the result is an empty line of the sheet.
std::vector<std::string> written(auto section, const Character& c) {
    TextWriter sheet;
    section(c, sheet);
    return linesof(sheet.text());
}

// Contains the character's name, so these tests rely on makecharacter and makedualclass both
// giving Aldric.
const std::string heading = "Aldric spent class points to obtain the following:";

TEST(BoughtLists, NameAbilitiesThenSpellsThenHandicaps) {
    Character c = makecharacter(racecode::Kender, Cleric);
    // With nothing bought, the heading and both empty lines remain: one ends the abilities, one
    // the handicaps.
    EXPECT_THAT(written(stage4::classpointabilities, c), ElementsAre(heading, "", ""));

    // Applied in another order than the list shows. Active Sense of Smell is bought first but
    // comes out after Turn Undead, so the section decides the order.
    for (const specialcode special : {ActiveSenseOfSmell, KnowledgeBonus, SpecialEnemy, TurnUndead, Infravision,
                                      MiningDetection, TurnIntoOtter, SlingBonus, SavingThrowBonus}) {
        applyability(c, special);
    }
    c.savebonus = 2;
    c.krynncleric = c.dailybonus[12] = c.dailybonus[29] = c.noalteration = c.weaponlesspriest = true;
    EXPECT_THAT(written(stage4::classpointabilities, c),
                ElementsAre(heading, "  --Infravision 60 feet", " --Turn Into Otter", "  --Mining Detection",
                            "         Ask you referee; as dwarf, gnome, and/or halfling", "  --Sling Bonus",
                            "  --Specialist Saving Throw Bonus +2", "  --Turn Undead (free for this sect)",
                            "  --Active Sense of Smell", "  --Knowledge Bonus", "  --Special Enemy (as Ranger)",
                            "  --Extra Third Level Cleric Spell Daily", "  --Extra Third Level Ranger Spell Daily", "",
                            "  --Weaponless Priest (handicap)", "  --No Alterations (Transmutations (handicap)", ""));
}

// Racial class 8 less 2 for balance 16 gives AC 6 at level 1, and the improvement brings it down
// to -2 from level 16 on.
TEST(BoughtLists, AnImprovingArmorClassStartsFromRaceAndBalance) {
    Character c = makecharacter(racecode::Human, Monk);
    c.acimprovement = true;
    c.racialac = 8;
    c.balance = 16;
    EXPECT_THAT(written(stage4::classpointabilities, c),
                testing::IsSupersetOf({"   Clerical level     1: AC=6", "   Clerical level 16 + : AC=-2",
                                       "This includes your balance modifier.", "Natural armor class is 8."}));
    // The racial class is still 8; the change of balance alone takes the line away.
    c.balance = 12;
    EXPECT_THAT(written(stage4::classpointabilities, c), Not(testing::Contains("Natural armor class is 8.")));
}

TEST(BoughtLists, ADualClassCareerLosesNothingThatHasNoPhase) {
    Character c = makedualclass({{Fighter, 4}, {Magician, 30}});
    // Five flags are set, but the exact list below has no line for classracialsaves, readmagic or
    // unarmedcombat.
    c.noarmor = c.weaponlesswizard = c.classracialsaves = c.readmagic = c.unarmedcombat = true;
    // A slot names the phase in which something was bought: 1 puts No Armor under the fighter, 2
    // puts the saving throw bonus under the magician. Weaponless Wizard is given no slot here and
    // must still be listed, under the magician.
    c.handicapslot[handicapcode::NoArmor] = 1;
    c.specialslot[number(SavingThrowBonus)] = 2;
    c.savebonus = 2;
    EXPECT_THAT(written(stage4::classpointabilities, c),
                ElementsAre(heading, "As Fighter", "  --No Armor (handicap)",
                            "      (Ask your referee when this applies for the dual-classed)", "As Magician",
                            "  --Saving Throw Bonuses +2", "  --Weaponless Wizard (handicap)", ""));
    // This flag alone brings Read Magic into the list.
    c.spendanything = true;
    EXPECT_THAT(written(stage4::classpointabilities, c), testing::Contains("  --Read Magic"));
}

// Having the talent is not enough: it is listed as a trait only once wildtalenttrait is set too.
TEST(BoughtLists, AWildTalentIsATraitOnlyWhereItIsSold) {
    Character c = makecharacter(racecode::Human, Fighter);
    c.traitflag[traitcode::Allure] = c.haswildtalent = true;
    EXPECT_THAT(written(stage4::characterpointtraits, c),
                ElementsAre("Aldric spent character points for the following:", "  --Allure", "", "", "", ""));
    c.wildtalenttrait = true;
    // Index 0 is the heading and 1 is Allure. at() throws if the list is shorter, where plain
    // indexing would be undefined.
    EXPECT_EQ(written(stage4::characterpointtraits, c).at(2), "  --Wild Psionic Talent");
}

}  // namespace
}  // namespace stargen::test
