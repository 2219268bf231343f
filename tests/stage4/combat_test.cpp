/*
 * Checks the attack rates, the to-hit tables, the combat rolls by level range and the saving
 * throws in the finished template. The same wording can occur in several of these parts, so
 * excerpt() first cuts out one passage, and rollsat() uses it to pick a single level range.
 * saverow() builds a complete table row, which makes a wrong column or a shifted space fail the
 * test. Broader checks go through expectsheets, with texts that must appear and texts that must
 * not.
 */
#include "core/rules/specials.h"
#include "tests/stage4/sheet_text.h"

namespace stargen::test {
namespace {

using enum classcode;
using enum racecode;
using enum weaponcode;

// Sets the general flag, the proficiency and the weapon's own flag together, so that a specialist
// is always proficient in his weapon.
void specialize(Character& c, weaponcode weapon) {
    c.specialized = c.weaponprof[weapon] = c.weaponspecialized[weapon] = true;
}

// The part of a template from the first `from` up to the next `to`.
std::string excerpt(const std::string& text, std::string_view from, std::string_view to) {
    // A missing start gives an empty string, which then fails the caller's comparison. The search
    // for the end begins behind `from`, so a match inside the opening text cannot cut the passage
    // short. If the end is missing, the count becomes very large and substr runs to the end of the
    // text.
    const std::size_t start = text.find(from);
    return start == text.npos ? "" : text.substr(start, text.find(to, start + from.size()) - start);
}

// The heading is given with its colon, so that "level 3/2:" cannot match a longer level. Each
// passage ends at the next paragraph that opens with the character's name.
std::string rollsat(const Character& c, std::string_view heading) {
    return excerpt(templateof(c), concat("combat rolls at ", heading), "/Aldric");
}

// The label goes in unchanged, so callers bring its leading spaces: "  3" and "   1/1" are both
// padded by hand.
std::string saverow(std::string_view label, const std::array<int, 5>& saves) {
    return concat("Level ", label, "       ", padded(saves[0]), "           ", padded(saves[1]), "             ",
                  padded(saves[2]), "        ", padded(saves[3]), "      ", padded(saves[4]), '\n');
}

TEST(SheetAttacks, SpecialistRatesFollowTheCharactersOwnClass) {
    // With the experience of a level 11 fighter a thief would be of level 13.
    Character fighter = human(Fighter, 11);
    specialize(fighter, LongBow);
    EXPECT_EQ(excerpt(templateof(fighter), "/Attacks", "\nTo Hit"),
              "/Attacks per round:   Two (odd rounds) or one (even rounds) \n"
              "                      with a hand-held weapon, or 2 arrows\n"
              "                   Long Bow: 3 arrows per round\n");

    Character thief = human(Thief, 8);
    // Only the weapon of expertise is set, without proficiency or specialization. That is enough
    // for the sling's own rate and the advice to check with the referee.
    thief.wpnofexpertise = Sling;
    EXPECT_EQ(excerpt(templateof(thief), "/Attacks", "\nTo Hit"),
              "/Attacks per round: One (non-expert); \n"
              "                   Sling: 2 shots / round)\n"
              "                      (Double-check this with your referee....)\n");
}

TEST(SheetAttacks, TheUnarmedStyleIsAskedBeforeTheLinesThatNeedIt) {
    Character c = human(Fighter);
    applyability(c, specialcode::UnarmedCombatSpecialist);
    // The rig holds the answer to the question about the style. The wrestling line can only be
    // right if that answer is known before the attack lines are written.
    Rig rig{"3"};
    EXPECT_THAT(excerpt(templateof(c, rig), "/Attacks", "To Hit"), HasSubstr("Wrestling: 2 (odd rounds)"));
}

// A roll is the level's base number less the armor class. For a level 12 fighter the base is 9, so
// AC 4 needs 5; for level 23 it is -2, so AC -6 needs 4. Rolls stay within 2 and 20, which is why
// level 1 ends in repeated 20s and level 11 starts with repeated 2s. From level 12 on the columns
// start at a lower armor class instead.
TEST(SheetAttacks, TheColumnsMoveWithTheRollToHit) {
    const std::tuple<int, std::string, std::string> cases[] = {
        {1, "10  9  8", "10 11 12 13 14 15 16 17 18 19 20 20 20 20 20 Hand-held"},
        {11, "10  9  8", " 2  2  2  3  4  5  6  7  8  9 10 11 12 13 14 Hand-held"},
        {12, " 4  3  2", " 5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 Hand-held"},
        {23, "-6 -7 -8", " 4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 Hand-held"},
    };
    for (const auto& [level, heading, rolls] : cases) {
        // Cut off before the missile row, so the figures cannot be matched there by accident.
        const std::string table = excerpt(templateof(human(Fighter, level)), "To Hit AC:", "Missile");
        EXPECT_THAT(table, HasSubstr("To Hit AC:\n" + heading));
        EXPECT_THAT(table, HasSubstr(rolls));
    }
}

// The butt row belongs to the male bariaur only. In the backstab rows aim 17 is worth 2: the first
// roll is 4 with it and 6 when backstabdex is off.
TEST(SheetAttacks, EachKindOfAttackHasItsRow) {
    expectsheets({
        {nonhuman(Bariaur, Fighter), WITH(c.muscle = 17), {" 9 10 11 12 13 14 15 16 17 18 19 20 20 20 20 butt ("}},
        {nonhuman(Bariaur, Fighter), WITH(c.sex = sexcode::Female), {}, {"butt ("}},
        {human(Thief), WITH(c.backstab = true, c.aim = 17), {"\n 4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 From"}},
        {human(Thief),
         WITH(c.backstab = true, c.aim = 17, c.backstabdex = false),
         {"\n 6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 From Behind (1d6x2,1d8x2 L)"}},
    });
}

// Each range must use the rates of its own levels, not those of the character's present level: the
// long sword goes to 2 attacks at level 7, and the backstab from x2 to x3 at level 5.
TEST(CombatRolls, ARangeShowsTheAttacksOfItsOwnLevels) {
    Character fighter = human(Fighter);
    specialize(fighter, LongSword);
    EXPECT_THAT(rollsat(fighter, "level 6:"), HasSubstr("per round: One with"));
    EXPECT_THAT(rollsat(fighter, "level 7:"), HasSubstr("Long Sword: 2\n"));

    Character thief = human(Thief);
    thief.backstab = true;
    EXPECT_THAT(rollsat(thief, "levels 3 through 4:"), HasSubstr("(1d6x2,"));
    EXPECT_THAT(rollsat(thief, "levels 5 through 6:"), HasSubstr("(1d6x3,"));
}

// The plain fighter has one range from 20 through 30 when combat stops improving at 20.
// Specializing in the club breaks it at 21 and 26. In the dual-class career only the thief level
// advances, and the breaks fall at thief levels 5 and 9.
TEST(CombatRolls, ARangeEndsWhereARateOrTheBackstabChanges) {
    Character fighter = makecharacter(Human, Fighter);
    fighter.nocombatpast20 = true;
    expectsheets({
        {finished(fighter), WITH(), {"rolls at levels 20 through 30:"}},
        {finished(fighter),
         WITH(specialize(c, Club)),
         {"at level 20:", "levels 21 through 25:", "levels 26 through 30:"}},
        {dualclass({{Fighter, 9}, {Thief, 30}}),
         WITH(),
         {"levels 9/1 through 9/4:", "levels 9/5 through 9/8:", "level 9/9:"}},
        {human(Fighter), WITH(c.shortsheet = true), {}, {"combat rolls"}},
    });
}

// The career passes through three states: magician only, without armor; fighter while his level is
// still below the magician's 3, in plate mail but with penalties for spells; and both classes
// freely once the fighter reaches 4. The empty line in the expected text closes the list of
// penalties.
TEST(CombatRolls, EachPhaseOfADualClassHasItsOwnArmor) {
    const Character c = dualclass({{Magician, 3}, {Fighter, 30}});
    EXPECT_THAT(rollsat(c, "levels 1/0 through 3/0:"),
                HasSubstr("Armor class: 10 (12 from behind) [no armor or shield]\n"
                          "Functions freely as Magician.\nNo Fighter abilities yet.\n"));
    EXPECT_THAT(rollsat(c, "level 3/2:"),
                HasSubstr("Armor class: 2 (5 from behind) [plate mail, shield]\nFunctions freely as Fighter.\n"
                          "Experience point penalties for...\n  -- casting spells as a wizard;\n\n"));
    EXPECT_THAT(rollsat(c, "level 3/4:"), HasSubstr("May function freely as Magician and/or Fighter.\n"));

    // This sect allows no armor, so the list goes from weapons straight to shields with no entry
    // for armor between them.
    Character priest = dualclass({{Cleric, 2}, {Magician, 30}});
    priest.sectnoarmor = true;
    EXPECT_THAT(templateof(priest), HasSubstr("  -- using non-wizardly weapons;\n  -- carrying any shield;\n\n"));
}

// Each column takes the best figure among the classes. Fighter and thief give 13 in the first
// column; with a cleric added it drops to 10 while the other four stay. The paladin's bonus of 2
// stops at a saving throw of 2: at level 17 the fighter's 3 becomes 2, not 1.
TEST(SavingThrows, TheBestOfAllClassesCounts) {
    Character elf = makecharacter(Elf, Fighter);
    elf.unlimitedlevels = true;
    Character retrained = makedualclass({{Fighter, 9}, {Magician, 30}});
    // Copied before the flag below is set, so the same career is tested twice: once keeping the
    // fighter's better figures at 9/1, once with the new class's tables alone.
    const Character remembering = finished(retrained);
    retrained.dualclassnewtables = true;
    expectsheets({
        {human(Fighter), WITH(), {saverow("  3", {13, 15, 14, 16, 16})}},
        {human(Paladin),
         WITH(c.allsavesplus2 = true),
         {saverow("  1", {12, 14, 13, 15, 15}), saverow(" 17", {2, 3, 2, 2, 4})}},
        {nonhuman(Dwarf, FighterThief, {Fighter, Thief}), WITH(), {saverow("   1/1", {13, 14, 12, 16, 15})}},
        {nonhuman(HalfElf, FighterClericThief, {Fighter, Cleric, Thief}),
         WITH(),
         {saverow("    1/1/1", {10, 14, 12, 16, 15})}},
        {finished(elf), WITH(), {saverow(" 17", {3, 5, 4, 4, 6})}},
        {remembering, WITH(), {" 9/1        8           10              9         9      11\n"}},
        {finished(retrained), WITH(), {" 9/1       14           11             13        15      12\n"}},
    });
}

// For the dwarf, health counts within the racial bonus of 5 against magic and poison, so the
// separate note on health 19 must be absent.
TEST(SavingThrows, NotesNameEveryModifier) {
    expectsheets({
        {human(Fighter),
         WITH(c.willpower = 20, c.health = 21, c.balance = 5),
         {"Health 21 gives a bonus of 2 on", "Balance 5 gives a penalty of 2 on", "Willpower 20 gives a bonus of 4 on",
          "up through level 2.", "(21) gives a bonus of +2 vs. poison."}},
        {human(Fighter), WITH(c.willpower = 2), {"Willpower 2 gives a penalty of 4 on"}},
        {nonhuman(Gnome, Fighter), WITH(c.racialsaves = true), {"  of 3 on saving throws against magic.\n"}},
        {nonhuman(Dwarf, Fighter),
         WITH(c.racialsaves = true, c.health = 19),
         {"  of 5 on saving throws against magic and poison.\n"},
         {"Health 19 gives"}},
        {human(Fighter), WITH(c.ravenloftnatives = true), {"\n./RAVENLOFT HERE\n\n/Here are the standard"}},
    });
}

}  // namespace
}  // namespace stargen::test
