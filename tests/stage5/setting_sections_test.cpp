/*
 * Writes the race, faction and Ravenloft sections for prepared characters and compares them with
 * what the sheet should say. A test builds a character, sets the fields that matter and has the
 * section written, as raw text to match a file under stage5/expected or as UTF-8 lines to match
 * text given here. Where numbers matter, checksat reduces a row of the Ravenloft table to three
 * integers. Several tests go on changing one character between checks, so a field set early still
 * holds in the later ones.
 */
#include "tests/stage5/section_text.h"

namespace stargen::test {
namespace {

using enum classcode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

TEST(OffRaces, TheSectionOfEveryRace) {
    Character c = human(Fighter);
    // A genasi without an element is error 201, so the element is set before the loop over the
    // races.
    c.elementkind = elementcode::Water;
    c.racemenugroup = animalcode::Crab;
    c.height = 60;
    c.hitpoints[1] = 15;
    std::string all;
    for (const racecode race : builtinraces) {
        c.race = race;
        const std::string text = sectiontext(markercode::OffRaces, c);
        // A race whose section is empty adds nothing, not even its heading, so the expected file
        // names only races that have text.
        if (!text.empty()) all += concat("== ", c.racename[race], lineend, text);
    }
    expectfile("stage5/expected/races.txt", all);
}

TEST(OffRaces, FollowTheSexTheKindAndTheCampaign) {
    Character c = makecharacter(racecode::Bariaur, Fighter);
    // The sex stays female through the changes of race below, which is why the fox's line says
    // "herself".
    c.sex = sexcode::Female;
    EXPECT_THAT(section(markercode::OffRaces, c),
                ElementsAre("  -- strict vegetarian", "  -- +2 on surprise", "  -- +3 on all saves vs. magic"));

    c.race = racecode::AnimalFolk;
    c.racemenugroup = animalcode::Fox;
    // The section may hold further lines here; the ElementsAre checks allow none.
    EXPECT_THAT(section(markercode::OffRaces, c), IsSupersetOf({"  The Fox has AC 6 and no effective attack.",
                                                                "  Aldric turns herself back into a Fox."}));

    c.race = racecode::Campaign3;
    EXPECT_THAT(section(markercode::OffRaces, c),
                ElementsAre("Ask your referee about racial abilities and appearance."));

    c.race = racecode::Genasi;
    // The character never had an element set, and the error must come out of writing the section
    // itself.
    EXPECT_EQ(errorof([&] { section(markercode::OffRaces, c); }), 201) << "a genasi without an element";
}

TEST(Factions, TheSectionOfEveryFaction) {
    Character c;
    // A character with no faction set gets no section at all.
    EXPECT_THAT(section(markercode::Factions, c), IsEmpty());

    std::string all;
    for (const factioncode faction : every<factioncode>) {
        c.faction = faction;
        c.factionname = concat("Number ", number(faction));
        all += sectiontext(markercode::Factions, c);
    }
    expectfile("stage5/expected/factions.txt", all);
}

using Checks = std::array<int, 3>;

// Fear, horror and madness on one row of the table.
Checks checksat(const Character& c, int row) {
    // Rows are found by the text "Level " and counted from 1; a row past the end of the table
    // makes at() throw.
    const std::string line = holding(section(markercode::Ravenloft, c), "Level ").at(row - 1);
    // Columns are counted from the right end, so the width of the level label does not matter.
    // stoi skips leading blanks and stops at the first character after the number: the last two
    // characters give madness, while horror starts within 17 of the end and fear within 30.
    const auto fromend = [&](std::size_t columns) { return std::stoi(line.substr(line.size() - columns)); };
    return {fromend(30), fromend(17), fromend(2)};
}

TEST(RavenloftChecks, FollowTheClassTheLevelAndTheModifiers) {
    const struct {
        classcode charclass;
        // This is the row of the table to read, not the character's level, which human leaves at
        // 1.
        int row;
        Change change;
        Checks expected;
    } cases[] = {
        {Fighter, 1, WITH(), {11, 18, 18}},
        {Fighter, 11, WITH(), {3, 12, 13}},
        {Fighter, 1, WITH(c.charclass = Avenger, c.isavenger = true), {12, 18, 18}},
        {Paladin, 1, WITH(), {12, 18, 18}},
        {Magician, 5, WITH(), {14, 12, 16}},
        {Psionicist, 1, WITH(), {15, 17, 16}},
        {NonAdventurer, 1, WITH(), {20, 20, 20}},
        // A combination takes the best of its classes in each column.
        {Fighter, 5, WITH(c.charclass = FighterThief), {9, 13, 16}},
        {Fighter, 4, WITH(c.charclass = FighterClericThief, c.roguemax = 2), {10, 14, 17}},
        {Cleric, 20, WITH(c.willpower = 17), {2, 2, 5}},
        {Cleric, 1, WITH(c.willpower = 3), {16, 18, 21}},
        {Cleric, 1, WITH(c.alignment = aligncode::LawfulGood), {13, 17, 19}},
        {Cleric, 1, WITH(c.alignment = aligncode::ChaoticEvil), {13, 13, 17}},
        {Cleric, 1, WITH(c.race = racecode::HalfElf), {12, 14, 18}},
        {Cleric, 1, WITH(c.race = racecode::Elf), {13, 15, 16}},
        {Cleric, 1, WITH(c.race = racecode::Gnome), {13, 13, 18}},
        {Cleric, 1, WITH(c.stouthalfling = c.hairfoothalfling = true), {11, 15, 16}},
        {Cleric, 1, WITH(c.tallfellowhalfling = true), {13, 13, 18}},
        {Cleric, 13, WITH(c.priestmax = 8), {10, 12, 15}},
        {Cleric, 13, WITH(c.priestmax = 8, c.unlimitedlevels = true), {5, 9, 12}},
    };
    for (int n = 0; const auto& [charclass, row, change, expected] : cases) {
        Character c = human(charclass);
        // The neutral alignment comes before the change, so that a case can replace it: the lawful
        // good cleric needs 17 for horror, the chaotic evil one 13.
        c.alignment = aligncode::TrueNeutral;
        // The change comes after human has filled the level table, so a case that switches
        // charclass keeps the experience table of the class it started from.
        change(c);
        SCOPED_TRACE(concat("case ", ++n));
        EXPECT_EQ(checksat(c, row), expected);
    }
}

TEST(RavenloftChecks, ASuspendedClassCountsOnlyWhereTheCampaignAllows) {
    Character c = atlevel(makedualclass({{Thief, 7}, {Magician, 30}}), 1, roguexp);
    c.alignment = aligncode::TrueNeutral;
    EXPECT_EQ(checksat(c, 8), (Checks{12, 12, 15}));
    EXPECT_EQ(section(markercode::Ravenloft, c).at(1), "  get the saving throw benefits of past experience.");

    c.dualclassnewtables = true;
    // Only the campaign's flag has changed, yet row 8 goes from 12, 12, 15 to 16, 14, 18; the note
    // on the section's second line must change with it.
    EXPECT_EQ(checksat(c, 8), (Checks{16, 14, 18}));
    EXPECT_EQ(section(markercode::Ravenloft, c).at(1), "  save as members of their current class.");
}

TEST(RavenloftChecks, AnUndeadHasOnlyTheNotes) {
    // This section has no "Level " rows, so checksat would throw; the whole section is compared
    // instead, and the notes on modifiers must still appear.
    Character c = makecharacter(racecode::Halfling, Undead);
    c.alignment = aligncode::NeutralEvil;
    c.halflingkin = c.hairfoothalfling = true;
    c.willpower = 4;
    EXPECT_THAT(
        section(markercode::Ravenloft, c),
        ElementsAre("Ask your referee what saving throws to use.", "", "These have been modified for Wisdom/Willpower",
                    "  penalty of 2.", "The horror bonus for evil alignment has been applied.",
                    "The hairfoot halfling's bonus of 2 vs. madness has been applied."));
}

TEST(RavenloftChecks, TheWholeSectionOfADwarfFighter) {
    Character c = atlevel(makecharacter(racecode::Dwarf, Fighter), 3, fighterxp);
    // atlevel sets toplevel to maxlevel, so the limit of 15 has to be set after it.
    c.toplevel = c.fightermax = 15;
    c.willpower = 15;
    c.domain = domaincode::Falkovnian;
    expectfile("stage5/expected/dwarf_fighter_checks.txt", sectiontext(markercode::Ravenloft, c));
}

}  // namespace
}  // namespace stargen::test
