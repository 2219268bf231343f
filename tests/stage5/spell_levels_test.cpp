/*
 * Checks which spell levels a character's sheet lists and how many spells per day it gives for
 * them. A table row names a class and a level, its change is applied to a fresh human, and the
 * headings of the resulting text are boiled down to a string of digits. The length of that string
 * is the number of levels with a count, so "421" stands for three levels with four, two and one
 * spells. Headings that carry no count are compared as whole lines instead.
 */
#include "core/rules/specials.h"
#include "core/rules/spells_per_day.h"
#include "tests/stage5/section_text.h"

namespace stargen::test {
namespace {

using enum classcode;

// The counts under the headings, one digit for each spell level that is listed.
std::string counts(const Character& c) {
    std::string digits;
    for (const std::string& heading : holding(spelllines(c, "evel "), "per day")) {
        for (int count = 0; count < numberwords.size(); ++count) {
            // The index of the matching word becomes the digit. The space in front makes the word
            // match as a whole; none is added behind it, so the entries must bring their own. A
            // heading such as "Ask referee how many per day" matches no word and adds nothing.
            if (heading.ends_with(concat(' ', numberwords[count], "per day"))) digits += concat(count);
        }
    }
    return digits;
}

void dailybonus(Character& c, castercode caster, int spelllevel) {
    c.dailybonus[dailybonusslot(caster, spelllevel)] = true;
}

// Wisdom 16, 17 and 18 turn the same Cleric's digits from 6665300 into 6665320 and 6665321, so a
// level closed by a score stays listed as 0. A class limit shortens the list instead: wizardmax 10
// leaves five digits, while unlimitedlevels keeps all nine in spite of wizardmax 8. A daily bonus
// does not open a level: the Cleric of level 3 has one for third level spells and still shows 0
// there.
TEST(SpellLevels, AreListedAndCountedByTheCastersOwnTable) {
    const struct {
        classcode charclass;
        int level;
        Change change;
        std::string_view expected;
    } cases[] = {
        {Fighter, 9, WITH(), ""},
        {Cleric, 1, WITH(c.intuition = 14), "3000000"},
        {Cleric, 1, WITH(c.priestlevel = 30), "1000000"},
        {Cleric, 3, WITH(dailybonus(c, castercode::Cleric, 2), dailybonus(c, castercode::Cleric, 3)), "2200000"},
        {Cleric, 14, WITH(c.wisdom = 16), "6665300"},
        {Cleric, 14, WITH(c.wisdom = 17), "6665320"},
        {Cleric, 14, WITH(c.wisdom = 18), "6665321"},
        {Cleric, 1, WITH(c.priestmax = 9), "10000"},
        {Cleric, 1, WITH(c.priestmax = 9, c.unlimitedlevels = true), "1000000"},
        {Paladin, 1, WITH(), "0000"},
        {Paladin, 8, WITH(c.fightermax = 8), ""},
        {Paladin, 8, WITH(c.fightermax = 8, c.palspellsmuchsooner = true), "21"},
        {Paladin, 15, WITH(c.fightermax = 15, c.palspellssooner = true), "3220"},
        {Paladin, 12, WITH(c.palspellsmuchsooner = true, dailybonus(c, castercode::Paladin, 1)), "4220"},
        {SolamnicKnight, 13, WITH(c.palspellssooner = true), "9732211"},
        {SolamnicKnight, 16, WITH(dailybonus(c, castercode::Paladin, 4), dailybonus(c, castercode::Ranger, 1)),
         "9733211"},
        {Ranger, 20, WITH(c.rangerpriestspells = true), "333"},
        {Ranger, 9, WITH(c.rangerpriestspells = true, c.fightermax = 9), "2"},
        {Magician, 18, WITH(c.reason = 18), "555553321"},
        {Magician, 18, WITH(c.reason = 13), "555553000"},
        {Magician, 18, WITH(c.reason = 8), "555500000"},
        {Magician, 3, WITH(c.bonusspellsanymage = true, dailybonus(c, castercode::Magician, 1)), "420000000"},
        {Magician, 10, WITH(c.wizardmax = 10), "44322"},
        {Magician, 10, WITH(c.wizardmax = 10, c.whiterobe = true), "443221"},
        {Magician, 12, WITH(c.wizardmax = 8, c.unlimitedlevels = true), "444441000"},
        {Chronomancer, 4, WITH(c.chronokind = chronocode::TemporalChampion), "210000000"},
        {Bard, 4, WITH(), ""},
        {Bard, 4, WITH(c.bardwizardspells = c.bonusspellsoneschool = true, c.roguemax = 12), "3200"},
        {Bard, 21,
         WITH(c.bardwizardspells = true, c.reason = 18, dailybonus(c, castercode::Bard, 6),
              dailybonus(c, castercode::Paladin, 1)),
         "44444410"},
    };
    for (int n = 0; const auto& [charclass, level, change, expected] : cases) {
        Character c = human(charclass, level);
        // The change must follow the construction, because it overrides defaults that are set
        // there.
        change(c);
        SCOPED_TRACE(concat("case ", ++n));
        EXPECT_EQ(counts(c), expected);
    }
}

TEST(SpellLevels, ADualClassCareerEndsWithItsPhase) {
    Character c = makedualclass({{Magician, 5}, {Fighter, 30}});
    // Five levels of Magician come first, so level 8 lies in the Fighter phase. The digits stay
    // those of the fifth Magician level, and three are listed where a Magician without a limit
    // gets nine.
    c.level = 8;
    EXPECT_EQ(counts(c), "421");
}

TEST(SpellLevels, BorrowedSpellsHaveNoCount) {
    const std::pair<Change, std::string> cases[] = {
        {WITH(c.isminorpriest = true), "/First level clerical spells for Aldric: Ask referee how many per day"},
        {WITH(applyability(c, specialcode::PriestlyPsionicist)),
         "/First level clerical spells for Aldric: Ask referee how many per day"},
        {WITH(c.priestlywizard = true), "/First level clerical spells for Aldric: Substitute for Magician spells"},
        {WITH(c.udpriestspells = true), "/First level clerical spells for Aldric: Choose One per day"},
        {WITH(c.isminorwizard = true), "  First Level Wizard Spells: Ask referee how many are available per day."},
        {WITH(applyability(c, specialcode::WizardlyPsionicist)),
         "  First Level Wizard Spells: Ask referee how many are available per day."},
        {WITH(c.wizardlypriest = true), "  First Level Wizard Spells: Substitute for clerical spells"},
        {WITH(c.udwizardspells = true), "  First Level Wizard Spells: One per day"},
    };
    for (const auto& [change, heading] : cases) {
        Character c = human(Fighter);
        change(c);
        // The comparison allows exactly one line with "First " in it, so a flag that brought both
        // a clerical and a wizard heading would fail.
        EXPECT_EQ(spelllines(c, "First "), Lines{heading});
    }
}

}  // namespace
}  // namespace stargen::test
