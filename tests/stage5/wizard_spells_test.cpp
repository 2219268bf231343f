/*
 * Checks the wizard spell section line by line: the boxes in front of the spells, the conditions
 * that list or hide a spell, the chances to learn, a bard's own lists and the runes that replace a
 * spellbook. Most tests are tables run by expectlists, which builds a human of the class, applies
 * the row's change and compares the lines that contain a given part. Two whole sections are also
 * held against expected files.
 */
#include "stage5/spells/wizard_lists.h"
#include "tests/stage5/section_text.h"

namespace stargen::test {
namespace {

using namespace stage5;
using enum classcode;
using testing::ElementsAre;

TEST(WizardLists, HaveAllTheirRows) {
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // argument. The position of a wrong number tells the spell level whose list has gained or lost
    // a row.
    EXPECT_THAT((std::array{wizardspells1.size(), wizardspells2.size(), wizardspells3.size(), wizardspells4.size(),
                            wizardspells5.size(), wizardspells6.size(), wizardspells7.size(), wizardspells8.size(),
                            wizardspells9.size()}),
                ElementsAre(66, 68, 61, 63, 63, 60, 44, 37, 28));
}

// The part selects lines and expected must hold every line selected, in order. An empty list
// therefore claims that the spell is left out altogether, which differs from a closed "[-]" box.
struct ListCase {
    classcode charclass;  // starts with every school closed
    Change change;
    std::string_view part;
    Lines expected;
};

void expectlists(std::initializer_list<ListCase> cases) {
    for (int n = 0; const auto& [charclass, change, part, expected] : cases) {
        Character c = human(charclass);
        // Without this flag a Bard gets no wizard lists. It is set before the change so that a row
        // can still override it.
        c.bardwizardspells = true;
        change(c);
        SCOPED_TRACE(concat("case ", ++n));
        EXPECT_EQ(spelllines(c, part), expected);
    }
}

// The box tells whether a spell is closed "[-]", open "[ ]" or already known "[X]", and the column
// after it holds a blank, a star or an "@". An Abjurer shows how they interact: Dancing Lights has
// a star at first and loses it once the alteration school is opened, while Alarm keeps its star
// with the invocation school open. The part "Cantrip" also finds "Protection from Cantrips", so
// that row expects two lines, and the next narrows the part to get one.
TEST(WizardLists, DrawEachKindOfBox) {
    expectlists({
        {Magician, WITH(), "Jump", {"[-]  Jump"}},
        {Magician, WITH(c.alterationschool = true), "Jump", {"[ ]  Jump"}},
        {Magician, WITH(), "Read Magic", {"[X]  Read Magic"}},
        // The last school to speak decides.
        {Abjurer, WITH(), "Dancing Lights", {"[ ] *Dancing Lights"}},
        {Abjurer, WITH(c.alterationschool = true), "Dancing Lights", {"[ ]  Dancing Lights"}},
        {Abjurer, WITH(c.invocationschool = true), "Alarm", {"[ ] *Alarm"}},
        // Known from the start.
        {Transmuter, WITH(), "Jump", {"[X] *Jump"}},
        {Diviner, WITH(), "Identify", {"[X]  Identify"}},
        {Magician, WITH(c.hasfamiliar = true), "Familiar", {"[X]  Find Familiar"}},
        {Magician, WITH(c.hasfamiliar = c.conjurationschool = true), "Familiar", {"[ ]  Find Familiar"}},
        // Elements hold against the schools that follow them.
        {FireWizard, WITH(), "Burning Hands", {"[X] *Burning Hands"}},
        {FireWizard, WITH(c.alterationschool = true), "Affect Normal", {"[ ] *Affect Normal Fires"}},
        {FireWizard, WITH(c.alchemyschool = true), "Cloudkill", {"[ ] @Cloudkill"}},
        {FireWizard, WITH(c.invocationschool = true), "Cone of Cold", {"[-]  Cone of Cold"}},
        {WaterWizard, WITH(c.invocationschool = true), "Meteor Swarm", {"[-]  Meteor Swarm"}},
        {WildMage, WITH(), "Wildfire", {"[ ] *Wildfire"}},
        {FireWizard, WITH(), "Wildfire", {"[-]  Wildfire"}},
        // Lesser divination is open to every specialist.
        {Conjuror, WITH(), "Detect Scrying", {"[ ]  Detect Scrying"}},
        {Conjuror, WITH(), "Contact Other", {"[-]  Contact Other Plane"}},
        {Magician, WITH(), "Detect Scrying", {"[-]  Detect Scrying"}},
        // Bards and minor casters.
        {Bard, WITH(), "Taunt", {"[ ]  Taunt"}},
        {Bard, WITH(c.bardsong = true), "Taunt", {"[ ] *Taunt"}},
        {Fighter, WITH(c.isminorwizard = true), "Jump", {}},
        {Fighter, WITH(c.isminorwizard = c.alterationschool = true), "Jump", {"[ ]  Jump"}},
        {Abjurer, WITH(c.isminorwizard = true), "Repulsion", {"[ ] *Repulsion"}},
        // The box runs on from the spell before, listed or not.
        {FireWizard, WITH(), "Cantrip", {"[X] *Cantrip", "[-]  Protection from Cantrips"}},
        {Abjurer, WITH(), "from Cantrips", {"[ ] *Protection from Cantrips"}},
        {Conjuror, WITH(), "Conjure Animals", {"[ ] *Conjure Animals"}},
        {Enchanter, WITH(), "Secure Shelter", {"[ ] *Leomund's Secure Shelter"}},
        {Enchanter, WITH(c.usespellsmagic = true), "Secure Shelter", {"[-]  Leomund's Secure Shelter"}},
        {IceWizard, WITH(), "Resist Fire", {"[ ] *Resist Fire"}},
    });
}

// Many rows come in pairs, one on each side of a condition. Acid Storm is absent for a Magician,
// appears once for an Invoker and twice for an Alchemist, so a spell may stand in more than one
// row of the lists. Notes after the name depend on the character as well: Spectral Hand ends in «»
// for a native of Ravenloft but in a duration with the warnings alone.
TEST(WizardLists, EachKindOfConditionOpensAndClosesItsSpells) {
    expectlists({
        {Magician, WITH(), "Handbook", {}},
        {Magician,
         WITH(c.milieu = milieucode::Planescape),
         "Cacofiend",
         {"[-]  Cacofiend (Planewalker's Handbook) «»"}},
        {Magician, WITH(), "Spells & Magic", {}},
        {Magician, WITH(c.usespellsmagic = true), "Tower", {"[-]  Tower of Mental Resistance (\"Spells & Magic\")?"}},
        {Magician, WITH(), "Acid Storm", {}},
        {Invoker, WITH(), "Acid Storm", {"[ ] *Acid Storm (\"Tome of Magic\")"}},
        {Alchemist, WITH(), "Acid Storm", Lines(2, "[ ] *Acid Storm (\"Tome of Magic\")")},
        {IceWizard, WITH(), "Personal Immunity", {"[ ] *Personal Immunity to Cold (1 day)"}},
        {Magician, WITH(c.chronokind = chronocode::NotAllowed), "Time Stop", {"[-]  Time Stop"}},
        {Chronomancer, WITH(c.chronokind = chronocode::StandardChronomancer), "Time Stop", {"[ ] *Time Stop"}},
        {Magician, WITH(), "Guards", {"[ ]  Guards and Wards"}},
        {Invoker, WITH(), "Guards", {"[ ]  Guards and Wards (ask if a specialist version exists)"}},
        // Wicked anywhere, for a native of Ravenloft, and with the warnings.
        {Magician, WITH(), "Death Spell", {"[-]  Death Spell «»"}},
        {Magician, WITH(c.ravenloftnatives = true), "Spectral Hand", {"[-]  Spectral Hand «»"}},
        {Magician, WITH(c.ravenloftwarnings = true), "Spectral Hand", {"[-]  Spectral Hand [10+2/level rounds]"}},
        {Magician, WITH(c.shortsheet = true), "", {}},
    });
}

// The base chance here is 50. A bonus of 15 or 25 gives 65 or 75 inside the specialty, and each
// prints a line of its own instead of adding up to 90. A penalty of 15 or 25 gives 35 or 25
// outside it. With both a bonus and a penalty the general line disappears, since the two others
// cover everything. A TemporalRaider gets 60 and 25 from the same flags that give a
// ChronomancerPriest the usual 65 and 35.
TEST(Spellbook, GivesTheChancesToLearn) {
    using enum chronocode;
    const std::string success = "     Roll 01-50 on percentile dice for success.";
    const auto inside = [](int chance) {
        return concat("     Roll 01-", chance, " on percentile dice for specialty spells.");
    };
    const auto outside = [](int chance) {
        return concat("     Roll 01-", chance, " on percentile dice outside specialty.");
    };
    expectlists({
        {Magician, WITH(), "Roll", {success}},
        {Magician, WITH(c.reason = 18), "Roll", {success, "     Roll 01-85 on percentile dice for success."}},
        {Magician, WITH(c.learningbonus15 = c.learningbonus25 = true), "Roll", {success, inside(65), inside(75)}},
        {Magician, WITH(c.learnpenalty25 = true), "Roll", {success, outside(25)}},
        {Magician, WITH(c.learningbonus15 = c.learnpenalty15 = true), "Roll", {inside(65), outside(35)}},
        {Chronomancer,
         WITH(c.learningbonus15 = c.learnpenalty15 = true, c.chronokind = TemporalRaider),
         "Roll",
         {inside(60), outside(25)}},
        {Chronomancer,
         WITH(c.learningbonus15 = c.learnpenalty15 = true, c.chronokind = ChronomancerPriest),
         "Roll",
         {inside(65), outside(35)}},
        {Magician, WITH(), "forbidden", {"  [-] forbidden school"}},
        {Magician, openclassicalschools, "forbidden", {}},
        {Fighter, WITH(c.isminorwizard = true), "forbidden", {}},
    });
}

// In the last row the race must be assigned first, because the name and the level limit are stored
// under c.race. The limit of 9 in the wizard group goes with the line about bards, which an Elf
// does not get.
TEST(Spellbook, ABardHasListsOfHisOwnUnlessHeIsAWizard) {
    expectlists({
        {Bard, WITH(), "First ", {"  First Level Wizard Spells for Bard Aldric: Zero per day"}},
        {Bard, WITH(c.iswizard = true), "First ", {"  First Level Wizard Spells: One per day"}},
        {Bard, WITH(c.race = racecode::Elf), "bards", {}},
        {Bard, WITH(c.race = racecode::Halfling), "bards", {"  Halfling bards can cast wizard spells."}},
        {Bard,
         WITH(c.race = racecode::Campaign1, c.racename[c.race] = "Imp", c.racemaxlevel[c.race][levelgroup::Wizard] = 9),
         "bards",
         {"  Imp bards can cast wizard spells."}},
    });

    Character c = makedualclass({{Fighter, 3}, {Bard, 30}});
    c.bardwizardspells = c.unlimitedlevels = true;
    // The lists of the second phase are found although the career starts with Fighter levels.
    // Eight is also the number of digits that the Bard of level 21 has in the spell level tests.
    EXPECT_EQ(spelllines(c, "for Bard").size(), 8U);
}

TEST(Spellbook, TheWholeSectionOfASpecialist) {
    Character c = human(FireWizard, 5);
    openclassicalschools(c);
    // The school is closed after openclassicalschools has run, so that this assignment has the
    // last word.
    c.necromancyschool = false;
    c.learningbonus25 = c.learnpenalty15 = c.bonusspellsoneschool = true;
    c.knowledge = 16;
    c.reason = 14;
    expectfile("stage5/expected/fire_wizard_spells.txt", sectiontext(markercode::Spells, c));
}

// The samples fit one rune more for each point of Wisdom from 15 to 20, and two more for each
// point above: 20 gives 6, 21 gives 8 and 25 gives 16. Both 14 and 15 give one rune, so only the
// line about high Wisdom tells them apart.
TEST(Runes, TakeThePlaceOfTheSpellbook) {
    Character c = human(Runecaster);
    for (const auto& [wisdom, runes] : {std::pair{14, 1}, {15, 1}, {20, 6}, {21, 8}, {25, 16}}) {
        c.wisdom = wisdom;
        EXPECT_THAT(spelllines(c, "begins"), ElementsAre(concat("  Aldric begins with ", runes, " runes.")));
        EXPECT_EQ(spelllines(c, "high Wisdom").empty(), wisdom == 14);
    }
    // Wisdom is still 25 from the last pass of the loop, and the expected file depends on that.
    c.knowledge = 18;
    expectfile("stage5/expected/runes.txt", sectiontext(markercode::Spells, c));
}

}  // namespace
}  // namespace stargen::test
