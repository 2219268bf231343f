/*
 * Checks single sections of the stage 4 template as text, one hand-built character at a time. A
 * test sets fields straight on the character, then hands it with a section function to written,
 * which works out limits and levels with loaded dice and returns what the section wrote. Most
 * expectations look for a few exact lines, spaces included, because the column layout is part of
 * what is tested. The psionicist's test prepares its character itself and compares two sections in
 * a row with a stored file.
 */
#include "core/rules/level_limits.h"
#include "core/rules/level_table.h"
#include "core/rules/levels.h"
#include "core/rules/psionic_powers.h"
#include "core/rules/specials.h"
#include "stage4/front/progression.h"
#include "stage4/magic/psionics.h"
#include "stage4/magic/spell_tables.h"
#include "stage4/magic/wizard_notes.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using namespace stage4;
using enum classcode;
using enum racecode;

// Every die shows 1.
LoadedDice lowdice() {
    LoadedDice dice(0);
    // Sixty zeros are queued, and a zero gives the lowest face, so tables that depend on rolls
    // come out the same on each run.
    dice.loaded.assign(60, 0);
    return dice;
}

// The section for a character as stage 4 prepares it.
std::string written(Character c, const std::function<void(const Character&, Writer&)>& section) {
    LoadedDice dice = lowdice();
    // The character is a copy, so these steps leave the caller's own untouched and a test may call
    // written several times on it. levellimits runs again after leveltable so that the limits
    // match the character as that step leaves it.
    levellimits(c);
    leveltable(c, dice);
    levellimits(c);
    computelevels(c, 1);
    TextWriter sheet;
    section(c, sheet);
    std::string text = sheet.text();
    // Sections end their lines with a carriage return and a newline; dropping the first lets the
    // expected texts use a plain "\n".
    std::erase(text, '\r');
    return text;
}

TEST(ProgressionTable, CountsTheExperienceOfEveryClass) {
    Character c = makecharacter(Elf, FighterMagician, {Fighter, Magician});
    c.fitness = 18;
    const std::string text = written(c, progressiontable);
    // The leading and closing newlines pin the whole row. At 4000 experience the fighter half has
    // level 2 while the magician half still has level 1, written 2/1.
    EXPECT_THAT(text, HasSubstr("\n      4000         2/1          13        19\n"));
    EXPECT_THAT(text, HasSubstr("Aldric's Fitness bonus of \n     +4 (warrior) +2 (wizard).\n\n"));

    c = makecharacter(Human, Runecaster);
    c.fitness = 5;
    EXPECT_THAT(written(c, progressiontable), HasSubstr("\n      2500           2 "));
    EXPECT_THAT(written(c, progressiontable), HasSubstr("Fitness penalty of -1.\n"));
    c = makecharacter(Human, Chronomancer);
    c.chronokind = chronocode::StandardChronomancer;
    EXPECT_THAT(written(c, progressiontable), HasSubstr("\n      3000           2 "));
    // Someone without an adventuring class gets no text here, not even an empty line.
    EXPECT_EQ(written(makecharacter(Human, NonAdventurer), progressiontable), "");
}

TEST(ProgressionTable, LeavesExperiencePastTheRacialMaximumToTheReferee) {
    Character c = makecharacter(Dwarf, Fighter);
    c.unlimitedlevels = true;
    // With unlimited levels the dwarf's table goes on past the last level that has a sure cost:
    // 1750000 carries a question mark beside level 15, and level 16 has a question mark in place
    // of the number.
    EXPECT_THAT(written(c, progressiontable), HasSubstr("\n   1750000 ?          15          36         6\n"
                                                        "        ?             16          39         5\n"));
}

TEST(SpellTables, ShowWhatAScoreWithholds) {
    Character c = makecharacter(Elf, ClericMagician, {Cleric, Magician});
    // Both scores are too low for the highest spells. A cell such as 0(2) means no usable spells,
    // with the two that the score withholds in brackets. So the cleric's sixth spell level reads
    // 0(1) at level 11, and the magician's sixth and seventh read 0(2) and 0(1) at level 15.
    c.intuition = 16;
    c.intelligence = c.reason = 11;
    c.dailybonus[10] = c.canturnundead = true;
    const std::string text = written(c, spellsandturning);
    EXPECT_THAT(text, testing::StartsWith("/Aldric's Cleric spells per day:\n\n  Spell Level:  1  2  3  4  5  6  \n"));
    EXPECT_THAT(text, HasSubstr("      Level 1:  4 \n"));
    EXPECT_THAT(text, HasSubstr("      Level 11: 8  6  4  3  2  0(1)\n"));
    EXPECT_THAT(text, HasSubstr("  Spell Level:  1  2  3  4  5  6    7    \n"));
    EXPECT_THAT(text, HasSubstr("      Level 15: 5  5  5  5  5  0(2) 0(1)\n\n\n/Aldric's rolls to turn the undead:\n"));
}

TEST(SpellTables, EachClassGetsItsOwn) {
    const struct {
        Character c;
        std::vector<Flag> flags;
        // A case passes when the first text occurs and the second does not. An empty first text
        // occurs in any string, so the short sheet's case rests on the missing newline alone. A
        // newline paired with a class name means that the section leaves a blank line but no table
        // for that class.
        std::string_view present, absent;
    } cases[] = {
        {makecharacter(Human, Paladin), {&Character::canturnundead}, "3 \n  No additional spells", "Level 21"},
        {makecharacter(Human, Paladin), {&Character::cancommandundead}, "recruit the undead:\nLevel    1?", "14-up"},
        {makecharacter(Human, SolamnicKnight), {&Character::palspellsmuchsooner}, "Level 1:  2 \n", "Level 13"},
        {makecharacter(Human, Ranger), {&Character::rangerpriestspells}, "Level 16: 3  3  3 \n  No add", "Level 17"},
        {makecharacter(Satyr, Ranger), {&Character::rangerpriestspells}, "\n", "Ranger"},
        {makecharacter(Human, Ranger), {}, "\n", "Ranger"},
        {makecharacter(Halfling, Bard), {&Character::bardwizardspells}, "\n", "Bard"},
        {makecharacter(Elf, MagicianBard), {&Character::bardwizardspells}, "\n\n/Aldric's Bard spells", "Cleric"},
        {makecharacter(Firbolg, Runecaster), {}, "\n", "Magician"},
        {makecharacter(Dwarf, Shaman), {}, " 20      7      6     5\n", "Level 11:"},
        {makecharacter(Dwarf, Cleric), {&Character::unlimitedlevels}, "Level 30:", "undead"},
        {makecharacter(Human, Cleric), {&Character::shortsheet}, "", "\n"},
        {makedualclass({{Cleric, 4}, {Fighter, 30}}), {&Character::canturnundead}, "[Cleric]\nLevel", "Level 5:"},
        {makedualclass({{Cleric, 4}, {Fighter, 30}}), {&Character::unlimitedlevels}, "Level 30:", "Magician"},
    };
    for (const auto& each : cases) {
        Character c = each.c;
        // The flags are pointers to members, which lets one table switch on different fields of a
        // fresh copy.
        for (const Flag flag : each.flags) c.*flag = true;
        const std::string text = written(c, spellsandturning);
        EXPECT_THAT(text, HasSubstr(each.present));
        EXPECT_THAT(text, Not(HasSubstr(each.absent)));
    }
}

TEST(SpellTables, ADailyBonusSpellCountsOnlyForItsOwnClass) {
    // The slots after a bard's sixth spell level and a knight's fourth are the paladin's and the ranger's.
    Character bard = makecharacter(Human, Bard);
    // The bard's bonus slots start at 17, so 17 + 6 = 23 is where a seventh would fall, and that
    // slot belongs to another class. Its flag must leave the last cell at 1.
    bard.bardwizardspells = bard.dailybonus[17] = bard.dailybonus[23] = true;
    EXPECT_THAT(written(bard, spellsandturning), HasSubstr("      Level 21: 5  4  4  4  4  3  1 \n"));

    Character knight = makecharacter(Human, SolamnicKnight);
    // In the same way 23 + 4 = 27 lies one past the knight's fourth slot, so the fifth cell has to
    // stay at 1.
    knight.dailybonus[27] = true;
    EXPECT_THAT(written(knight, spellsandturning), HasSubstr("      Level 13: 6  4  1  1  1 \n"));
}

TEST(SpellTables, EndAtLevel30WhateverTheMaximum) {
    Character c = makecharacter(Campaign1, Magician);
    // Even with a racial maximum of 29 the table has a row for level 30, and none for 31.
    c.racemaxlevel[Campaign1][levelgroup::Wizard] = 29;
    c.intelligence = 18;
    EXPECT_THAT(written(c, spellsandturning), HasSubstr("Level 30:"));
    EXPECT_THAT(written(c, spellsandturning), Not(HasSubstr("Level 31:")));
    EXPECT_THAT(written(c, mthacotable), testing::EndsWith("  7   6   6  \n\n")) << "a wild talent's levels 28 to 30";
    // wizardnotes wants a character it may change, while written passes a constant one, so this
    // adapter hands it a copy.
    const auto notes = [](const Character& c, Writer& sheet) {
        Character wizard = c;
        wizardnotes(wizard, sheet);
    };
    EXPECT_THAT(written(c, notes), HasSubstr(" can rise to magician level 30.\n"));
}

TEST(PsionicsSection, ListsAPsionicistsWholeTraining) {
    using enum disciplinecode;
    Character c = makecharacter(HalfElf, Psionicist);
    c.wisdom = c.intuition = 17;
    c.intelligence = c.reason = 18;
    c.mentalacbought = 2;
    applyability(c, specialcode::Contact);
    applyability(c, specialcode::KnowMoreAttackModes);
    c.psiassignlevels = 2;
    // Disciplines and modes are filled from index 1, not 0.
    c.psidisciplines[1] = Psychokinesis;
    c.psidisciplines[2] = Telepathy;
    c.attackmodes[1] = attackmodecode::MindThrust;
    c.attackmodes[2] = attackmodecode::EgoWhip;
    c.defensemodes[1] = defensemodecode::MindBlank;
    c.sciences[Psychokinesis][6] = 1;
    for (const int position : {3, 14, 18}) c.devotions[Psychokinesis][position] = 1;
    c.devotions[Telepathy][10] = 2;
    gainpower(c, researchpower(PowerKind::Devotion, Telepathy), 2);

    levellimits(c);
    LoadedDice dice = lowdice();
    // Both psionic sections write to this one sheet in turn, so the stored file depends on their
    // order. The text keeps its carriage returns, as written is not used here.
    TextWriter sheet;
    psionicistnotes(c, sheet, dice);
    psionicpowers(c, sheet);
    expectfile("stage4/expected/psionics_section.txt", sheet.text());
}

TEST(PsionicsSection, AWildTalentGrowsWithItsClass) {
    Character c = makecharacter(ThriKreen, Fighter);
    c.haswildtalent = true;
    c.wildtalentname = "Danger Sense (8;3/1)";
    const std::string text = written(c, [](const Character& c, Writer& sheet) {
        LoadedDice dice = lowdice();
        sheetpsionicmodes(c, sheet);
        mthacotable(c, sheet);
        pspprogression(c, sheet, dice);
    });
    EXPECT_THAT(text, HasSubstr("attack modes:\n  Available if \"Contact\" is learned.\n\n\n\n\n\nPsionic defense"));
    EXPECT_THAT(text, HasSubstr("MTHACO: 20  20  19  "));
    EXPECT_THAT(text, HasSubstr("\n\nLevel:  16  \nMTHACO: 13  \n\n/Psionic"));
    // With the lowest rolls the points rise by 1 up to 25 at level 8 and by 3 from there: 28 at
    // level 9, 28 + 6 * 3 = 46 at level 15 and 49 at level 16. Level 16 starts a new block because
    // a row holds fifteen levels.
    EXPECT_THAT(text, HasSubstr("PSP:    18  19  20  21  22  23  24  25  28  "));
    EXPECT_THAT(text, testing::EndsWith("  46\n\nLevel:  16\nPSP:    49\n\n"));
}

}  // namespace
}  // namespace stargen::test
