/*
 * Writes the saving-throw section of the sheet: a table with one row for each level, then notes on
 * what modifies the throws. Each row computes the levels of the character's class groups, looks
 * them up in the band tables and keeps the lowest number for each kind of save, since a lower
 * number is easier to roll. Apart from the bonus added to the warrior group, the modifiers are
 * only told in words and do not change the printed numbers. The entry point writes in a fixed
 * order: opening, table, bodily notes, mental notes, resistances.
 */
#include "stage4/combat/saving_throws.h"

#include <cstdlib>

#include "core/base/bands.h"
#include "core/rules/levels.h"
#include "core/rules/saves.h"
#include "core/rules/specials.h"
#include "core/rules/sub_abilities.h"
#include "core/sheet/save_table.h"
#include "stage4/notes.h"

namespace stargen::stage4 {
namespace {

using enum racecode;
using enum traitcode;

// The save against a rod, staff or wand is always one better than that against a spell.
struct Saves {
    // Each number is the roll needed, so a bonus is subtracted from it.
    int poison, petrification, breath, spell;
};

// The starting point for every character, so that a row without class levels still has numbers to
// print.
constexpr Saves unclassedsaves{16, 17, 20, 19};
// The first number of a band is the last level that it covers: warriors of levels 3 and 4 both use
// {13, 14, 16, 16}. The last band must reach maxlevel so that no level is left without saves.
constexpr Band<Saves> warriorsaves[] = {{2, {14, 15, 17, 17}}, {4, {13, 14, 16, 16}}, {6, {11, 12, 13, 14}},
                                        {8, {10, 11, 12, 13}}, {10, {8, 9, 9, 11}},   {12, {7, 8, 8, 10}},
                                        {14, {5, 6, 5, 8}},    {16, {4, 5, 4, 7}},    {maxlevel, {3, 4, 4, 6}}};
constexpr Band<Saves> priestsaves[] = {{3, {10, 13, 16, 15}},   {6, {9, 12, 15, 14}}, {9, {7, 10, 13, 12}},
                                       {12, {6, 9, 12, 11}},    {15, {5, 8, 11, 10}}, {18, {4, 7, 10, 9}},
                                       {maxlevel, {2, 5, 8, 7}}};
constexpr Band<Saves> roguesaves[] = {{4, {13, 12, 16, 15}}, {8, {12, 11, 15, 13}}, {12, {11, 10, 14, 11}},
                                      {16, {10, 9, 13, 9}},  {20, {9, 8, 12, 7}},   {maxlevel, {8, 7, 11, 5}}};
constexpr Band<Saves> psionicistsaves[] = {{4, {13, 10, 16, 15}}, {8, {12, 9, 15, 14}}, {12, {11, 8, 13, 12}},
                                           {16, {10, 7, 12, 11}}, {20, {9, 6, 11, 9}},  {maxlevel, {8, 5, 9, 7}}};
constexpr Band<Saves> wizardsaves[] = {
    {5, {14, 13, 15, 12}}, {10, {13, 11, 13, 10}}, {15, {11, 9, 11, 8}}, {20, {10, 7, 9, 6}}, {maxlevel, {8, 5, 7, 4}}};

// Psionicist leaves the switch and is served by the last return, which also gives the function a
// result on every path.
const Saves& groupsaves(levelgroup group, int level) {
    switch (group) {
        case levelgroup::Warrior: return bandfor(warriorsaves, level);
        case levelgroup::Priest: return bandfor(priestsaves, level);
        case levelgroup::Wizard: return bandfor(wizardsaves, level);
        case levelgroup::Rogue: return bandfor(roguesaves, level);
        case levelgroup::Psionicist: break;
    }
    return bandfor(psionicistsaves, level);
}

// The best of all the character's classes counts.
void classsaves(const Character& c, Saves& best) {
    // The bonus goes to the warrior group alone. For a blessed level 1 paladin the poison save
    // becomes 14 - 2 = 12, while the saves of any other group stay as they are in its table.
    const bool blessed = c.allsavesplus2 && (c.charclass == classcode::Paladin || hasphase(c, {classcode::Paladin}));
    for (const levelgroup group : savegroups(c)) {
        const int level = c.*groupfields[group].level;
        // Level 0 means that the group has no levels in this row. Without the skip it would fall
        // into the lowest band and receive the saves of a first-level member.
        if (level == 0) continue;
        const int bonus = group == levelgroup::Warrior && blessed ? 2 : 0;
        for (const auto save : {&Saves::poison, &Saves::petrification, &Saves::breath, &Saves::spell}) {
            // Each kind of save is compared by itself, so one row can mix classes. A warrior 3 and
            // wizard 3 gets poison 13 from the warrior, and petrification 13, breath 15 and spell
            // 12 from the wizard.
            best.*save = std::min(best.*save, groupsaves(group, level).*save - bonus);
        }
    }
}

// A roll of 1 always fails.
std::string savetext(int save) { return padded(std::max(save, 2)); }

// Takes the character by value because each row sets the levels anew; the notes written afterwards
// still need the real ones.
void savetable(Character c, Writer& sheet) {
    sheet.line("Here are the standard, unmodified RWS saving throws");
    sheet.line("  for ", c.charactername, "'s character class:");
    sheet.lines({"            Paralyzation", "             Poison or    Rod, Staff  Petrification  Breath",
                 "            Death Magic    or Wand     or Polymorph  Weapon  Spell", ""});
    Saves saves = unclassedsaves;
    for (int row = 1; row <= c.toplevel; ++row) {
        // Without this reset the best saves carry over from row to row, so a number never gets
        // worse further down. With it, each row depends on its own levels only.
        if (c.dualclassnewtables) saves = unclassedsaves;
        computelevels(c, row);
        classsaves(c, saves);
        // The second column is derived from the spell save, so a spell save of 17 prints 16 there.
        // The limit in savetext matters for a blessed paladin in the top warrior band: poison is 3
        // - 2 = 1 and prints as 2.
        sheet.line(saverowlabel(c, row), "       ", savetext(saves.poison), "           ", savetext(saves.spell - 1),
                   "             ", savetext(saves.petrification), "        ", savetext(saves.breath), "      ",
                   savetext(saves.spell));
    }
}

// The sign becomes a word and the number is printed without it. Zero would read as a bonus of 0,
// so callers must rule it out first.
std::string modifiertext(int modifier) {
    return concat(modifier < 0 ? " gives a penalty of " : " gives a bonus of ", std::abs(modifier));
}

// Integer division gives one point for every two of health: 19 and 20 give 1, 21 and 22 give 2, 25
// gives 4.
int poisonbonus(const Character& c) { return (c.health - 17) / 2; }

void bodynotes(const Character& c, Writer& sheet) {
    // At 18 the formula still gives 0, so the note starts at 19.
    if (c.health > 18 && !oneof(c.race, {Dwarf, Halfling})) {
        sheet.line("Health ", c.health, modifiertext(poisonbonus(c)), " on saving throws vs. poison.");
    }
    // The table holds armour class adjustments, where negative is better, hence the change of
    // sign: an entry of -2 reads as a bonus of 2.
    if (dexdefense[c.balance] != 0) {
        sheet.line("Balance ", c.balance, modifiertext(-dexdefense[c.balance]), " on saving throws");
        sheet.line("  against attacks that can be dodged.");
    }
    if (c.racialsaves && oneof(c.race, {Dwarf, Gnome, Halfling})) {
        // Health 12 lies in the band that ends at 13 and gives 3.
        constexpr Band<int> bonuses[] = {{3, 0}, {6, 1}, {10, 2}, {13, 3}, {17, 4}, {25, 5}};
        sheet.line("This ", c.racename[c.race], " with health ", c.health, " has a bonus");
        sheet.line("  of ", bandfor(bonuses, c.health), " on saving throws against magic",
                   c.race == Gnome ? "" : " and poison", '.');
    }
}

// The note below asks this twice, once to decide whether it appears and once to choose 2 over the
// weaker bonus of 1.
bool strongagainstcharms(const Character& c) { return hasspecial(c, specialcode::SavesVsEnchantment2); }

// The order of the entries is the order on the sheet. Where one sentence fills two entries, both
// must keep the same condition, or half a sentence would be printed.
constexpr Note mindnotes[] = {
    {WHEN(strongagainstcharms(c) || c.saveenchantment1), "This psionicist gets an extra bonus of ",
     THEN(strongagainstcharms(c) ? 2 : 1, " vs. enchantment-charms.")},
    {WHEN(c.ispaladin && c.allsavesplus2), "The Paladin's saving throw bonuses have been included."},
    {WHEN(c.kitflag[kitnum::Cavalier]), "Cavaliers are so virtuous and strong-willed"},
    {WHEN(c.kitflag[kitnum::Cavalier]), "  that they get +2 on saves vs. mind-affecting magics."},
    {WHEN(c.classracialsaves), "This wizardly specialist has a bonus of +",
     THEN(c.savebonus, " vs. spells in ", hisher[c.sex], " school.")},
    {WHEN(abilitysavemod(c) != 0), "Willpower ",
     THEN(c.willpower, modifiertext(abilitysavemod(c)), " on saving throws vs. mental attacks.")},
    {WHEN(c.willpower > 18), "Willpower ",
     THEN(c.willpower, " gives immunity to mental attacks up through level ", c.willpower - 18, '.')},
};

// Reminders for the player to apply at the table; none of these amounts is in the numbers above.
// Where class and race can both grant a resistance, the two flags share one entry, so it is
// printed once even if both are set.
constexpr Note resistances[] = {
    {WHEN(c.spellresist), "\"Spell resistance\" gives +1 on all saves vs. spells."},
    {WHEN(hastrait(c, InherentImmunityToPoison)), "\"Inherent immunity to poison\" gives +1 on saves vs. poison."},
    {WHEN(c.classpoisonresist), "\"Poison resistance\" gives +1 bonus on all saves vs. poison."},
    {WHEN(hastrait(c, InherentImmunityToDisease)),
     "\"Inherent immunity to disease\" gives a +3 on saves vs. infection."},
    {WHEN(hastrait(c, InherentImmunityToCold)), "Inherent immunity to cold\" gives a bonus of"},
    {WHEN(hastrait(c, InherentImmunityToCold)), "  +2 on saves vs. physical cold."},
    {WHEN(c.classcoldresist), "\"Cold resistance\" gives a bonus of +1 on saves vs. physical cold."},
    {WHEN(hastrait(c, InherentImmunityToHeat)), "\"Inherent immunity to heat\" gives a bonus of"},
    {WHEN(hastrait(c, InherentImmunityToHeat)), "  +1 on saves vs. physical heat."},
    {WHEN(c.classheatresist), "\"Heat resistance\" gives a bonus of +1 on saves vs. physical heat."},
    {WHEN(c.classresistsleepcharm), "Elf-style \"Resist Sleep and Charm\" gives"},
    {WHEN(c.classresistsleepcharm), "  ", THEN(c.elfkin ? 90 : 30, "% resistance to sleep and charm.")},
    {WHEN(c.resistcharmpaladin), "\"Resist charm\" gives a paladin-type +2 on saves vs. charm."},
    {WHEN(c.charmresistbard), "\"Resist charm\" gives a bard type +1 on saves vs. charm."},
    {WHEN(c.soundresist), "\"Sound resistance\" gives +2 on saves vs. sound-based magic."},
    {WHEN(c.resistenergydrain), "\"Resist energy drain\" gives +1 additional if a save is allowed."},
    {WHEN(c.fireelecresist), "\"Fire and electrical\" gives +2 on saves vs. these."},
    {WHEN(c.saveelectricity4), "Remember the +4 on saves vs. electricity."},
    {WHEN(c.classillusionresist || c.raceillusionresist), "\"Illusion Resistance\" gives +2 vs. illusions"},
    {WHEN(c.classacutetaste || c.raceacutetaste), "\"Acute Taste\" gives +2 vs. imbibed poisons"},
    {WHEN(c.classpoisonresist || c.racepoisonresist), "\"Poison Resistance\" gives +1 vs. all poisons"},
    {WHEN(c.health > 18), "Very high \"Health\" (",
     THEN(c.health, ") gives a bonus of +", poisonbonus(c), " vs. poison.")},
    {WHEN(c.charclass == classcode::Undead), "Of course, undead are immune to charm, sleep, death, and poison."},
};

}  // namespace

void savingthrows(const Character& c, TemplateWriter& sheet) {
    if (c.ravenloftnatives) {
        sheet.marker(markercode::Ravenloft);
        sheet.line();
    }
    // The slash is written without a line end, so it opens whatever line comes next, be it the
    // table's title or the advice for the undead.
    if (isdualclassed(c)) {
        dualclasssavenote(c, sheet);
    } else {
        sheet.write('/');
    }
    // The undead get no table, but the notes that follow are still written for them.
    if (c.charclass == classcode::Undead) {
        sheet.line("Ask your referee what saving throws to use.");
    } else {
        savetable(c, sheet);
    }
    sheet.line();
    bodynotes(c, sheet);
    writenotes(c, sheet, mindnotes);
    emptylines(sheet, 2);
    writenotes(c, sheet, resistances);
}

}  // namespace stargen::stage4
