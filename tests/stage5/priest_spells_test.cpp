/*
 * Checks the priest part of the stage 5 sheet: which spells a character may choose, which spheres
 * are named, and how he turns the undead. The list tests set spheres, concerns and alignment on a
 * bare neutral cleric and read the seven spell lists through listed. The section tests go through
 * spelllines, section or sectiontext and see the text a user would get. The turning tests read the
 * stage 4 table and the stage 5 rolls back into maps and compare them level by level, so the two
 * stages cannot drift apart unnoticed.
 */
#include <map>
#include <sstream>

#include "stage4/magic/turning_tables.h"
#include "stage5/spells/priest_lists.h"
#include "tests/stage5/section_text.h"

namespace stargen::test {
namespace {

using namespace stage5;
using testing::ElementsAre;
using testing::IsEmpty;

// A neutral cleric with no sphere and no concern.
Character bareneutral() {
    Character c = human(classcode::Cleric);
    c.alignment = aligncode::TrueNeutral;
    // The alignment field does not touch these flags, and a good or lawful flag left over would
    // open or close spells by itself.
    c.islawful = c.isgood = false;
    return c;
}

// Meant for a character from bareneutral: it does not clear the good flag, so a good character
// would end up marked as both.
void turnevil(Character& c) {
    c.alignment = aligncode::NeutralEvil;
    c.isevil = true;
}

// The lines of the seven lists that hold a text, each with its spell level in front.
Lines listed(const Character& c, std::string_view part) {
    // One Priest serves the seven lists in rising order, so what a lower list notes is there for
    // the higher ones. With a new one in each round, a spell granted early could turn up again at
    // its usual level.
    Priest priest{c};
    Lines found;
    for (int spelllevel = 1; spelllevel <= 7; ++spelllevel) {
        TextWriter list;
        priestspelllevel(priest, spelllevel, list);
        for (const std::string& line : holding(linesof(list.text()), part)) {
            // The indent is cut off by length, so a line must be at least that long or substr
            // throws. The lists use a one-byte character set, hence the change to UTF-8 before
            // comparing with marks such as « and ½.
            found.push_back(concat(spelllevel, ' ', toutf8(line.substr(priestindent.size()))));
        }
    }
    return found;
}

TEST(PriestLists, HaveAllTheirRows) {
    // The seven counts add up to 769 rows. A row lost or added by accident shows up here even if
    // no other test names its spell.
    EXPECT_THAT((std::array{priestspells1.size(), priestspells2.size(), priestspells3.size(), priestspells4.size(),
                            priestspells5.size(), priestspells6.size(), priestspells7.size()}),
                ElementsAre(129, 110, 109, 126, 94, 103, 98));
}

TEST(PriestLists, EachKindOfConditionOpensAndClosesItsSpells) {
    const struct {
        Change change;
        std::string_view part;
        // The comparison is exact: the list must hold each matching line in order, with its level
        // and trailing spaces, and an empty list means that no line may match. The first case
        // looks for an empty text, which any line holds, so it proves that the bare cleric has no
        // spells whatever. As an example of a moved spell, minor healing gives Cure Light Wounds
        // at level 1, but with the nature concern added it must be found at level 2 and nowhere
        // else.
        Lines expected;
    } cases[] = {
        {WITH(), "", {}},
        // Concerns, and minor and major access.
        {WITH(c.concernwine = true), "Create Wine", {"1 Create Wine (1 gallon/level)"}},
        {WITH(c.protectionminor = true), "Protection from Evil", {"1 Protection from Evil"}},
        {WITH(c.protectionminor = c.protectionmajor = true),
         "Protection from Evil",
         {"1 Protection from Evil", "4 Protection from Evil, 10' radius"}},
        {WITH(c.animalminor = true), "Summon Insects", {"3 Summon Insects"}},
        {WITH(c.animalminor = c.concernoceans = true), "Summon Insects", {}},
        // The classic and the revised spheres.
        {WITH(c.divinationminor = true), "Detect Evil", {"1 Detect Evil "}},
        {WITH(c.divinationminor = true), "Detect Snares", {}},
        {WITH(c.divinationminor = true, c.newclericspells = false), "Detect Evil", {}},
        {WITH(c.divinationminor = true, c.newclericspells = false), "Detect Snares", {"1 Detect Snares and Pits"}},
        {WITH(c.allmajor = true), "Gate", {"7 Gate"}},
        {WITH(c.allmajor = true, c.newclericspells = false), "Gate", {}},
        {WITH(c.healingminor = true), "Cure Light", {"1 Cure Light Wounds (1d8)"}},
        {WITH(c.healingminor = c.concernnature = true), "Cure Light", {"2 Cure Light Wounds (1d8)"}},
        // Alignment.
        {WITH(c.healingminor = true, turnevil(c)), "Light Wounds", {"1 Cause Light Wounds (1d8)"}},
        {WITH(c.concerndeath = true), "Animate Ghast", {}},
        {WITH(c.concerndeath = true, c.alignment = aligncode::ChaoticNeutral), "Animate Ghast", {"4 Animate Ghast"}},
        {WITH(c.summoningmajor = true, c.alignment = aligncode::LawfulNeutral),
         "(\"Aerial",
         {"6 Summon Hierarch Modron (\"Aerial Servant\")"}},
        // The campaign, and the character's other powers.
        {WITH(c.concernpeace = true), "Calm Animal", {"1 Calm Animal", "1 Calm Animals (\"Spells & Magic\")"}},
        {WITH(c.concernpeace = c.usespellsmagic = true), "Calm Animal", {"1 Calm Animals (\"Spells & Magic\")"}},
        {WITH(c.divinationminor = true), "Know Faction", {}},
        {WITH(c.divinationminor = true, c.milieu = milieucode::Planescape),
         "Know Faction",
         {"1 Know Faction (Planewalker's Handbook)"}},
        {WITH(c.concernwar = true), "Holy War", {}},
        {WITH(c.concernwar = c.isnonplayer = true), "Holy War", {"5 Non-Holy War"}},
        {WITH(c.canturnundead = true), "Undead Damage", {"6 Undead Damage (1d6+2/L, touch)"}},
        // Marks and warnings.
        {WITH(c.necromanticmajor = true), "Raise Dead", {"5 Raise Dead"}},
        {WITH(c.necromanticmajor = c.ravenloftwarnings = true),
         "Raise Dead",
         {"5 Raise Dead [fail check and become undead]  «»"}},
        {WITH(c.concerndeath = c.ravenloftwarnings = true),
         "Negative",
         {"3 Negative Plane Protection  [attacking undead save for ½] "}},
        // A spell granted early is not repeated; one that stands twice in a list is.
        {WITH(c.necromanticminor = true), "Animate", {"3 Animate Dead "}},
        {WITH(c.necromanticminor = c.concerndeath = true, turnevil(c)), "Animate Dead", {}},
        {WITH(c.necromanticminor = c.concerndisease = true, turnevil(c)), "Cause Disease", {"1 Cause Disease "}},
        {WITH(c.animalminor = true), "Speak With Animals", {"2 Speak With Animals"}},
        {WITH(c.animalminor = c.concernanimals = true), "Speak With Animals", {"1 Speak With Animals"}},
        {WITH(c.necromanticmajor = true), "Neutralize", {"4 Neutralize Poison"}},
        {WITH(c.necromanticmajor = c.concernhealing = true), "Neutralize", {"3 Neutralize Poison"}},
        {WITH(c.concernhealing = true), "Stone to Flesh", {"6 Stone to Flesh"}},
        {WITH(c.concernearth = true), "Stone to Flesh", {"5 Stone to Flesh"}},
        {WITH(c.concernluck = c.numbersmajor = true), "Probability",
         Lines(2, "4 Probability Control (\"Tome of Magic\")")},
        // Families of which one is chosen.
        {WITH(c.concerntravel = true), "Bestow", {}},
        {WITH(c.allminor = true), "Bestow", {"3 Bestow Curse (check with referee) "}},
        {WITH(c.allminor = c.concerntravel = true), "Bestow", {"3 Bestow Curse (¼ movement rate) "}},
        {WITH(c.allminor = c.concernwine = true, turnevil(c)), "Bestow", {"3 Bestow Curse (wisdom=1) "}},
        {WITH(c.allminor = c.concernwine = c.ravenloftwarnings = true), "Bestow", {"3 Bestow Curse [Beware!]  «»"}},
        {WITH(c.concernfire = true), "Conjure Normal", {"6 Conjure Normal Fire Elemental (12 HD, serves willingly)"}},
        {WITH(c.concernfire = c.elementalmajor = true),
         "Conjure Normal",
         {"6 Conjure Normal Elemental (12 HD, serves willingly)"}},
        {WITH(c.necromanticmajor = true), "Reincarnation", {"7 Reincarnation (as character race) "}},
        {WITH(c.isdruid = c.animalmajor = true), "Reincarnation", {"7 Reincarnation (as animal)"}},
        {WITH(c.animalmajor = true), "Reincarnation", {}},
        {WITH(c.concernhunting = true), "Might", {"2 Draw Upon   Non-Holy Might (\"Tome of Magic\")"}},
        {WITH(c.concernhunting = true, turnevil(c)), "Might", {"2 Draw Upon   Un-Holy Might (\"Tome of Magic\")"}},
        {WITH(c.concernhunting = true), "increase own", {"2   (increase own Aim 1 full point/3 levels,"}},
    };
    for (int n = 0; const auto& [change, part, expected] : cases) {
        // Each case starts from a new bare cleric, so the changes never add up from one row to the
        // next.
        Character c = bareneutral();
        change(c);
        // The count begins at 1, so a failure names the case by its place in the table.
        SCOPED_TRACE(concat("case ", ++n));
        EXPECT_EQ(listed(c, part), expected);
    }
}

TEST(PriestSections, EachHasItsOwnSpheresAndStartsItsListsAfresh) {
    Character c = human(classcode::Cleric);
    // One character holds three priestly classes at once, which puts three sections on a single
    // sheet.
    c.ispaladin = c.solamnicknight = true;
    // Healing has no major flag and is therefore marked as minor, while the necromantic sphere has
    // both flags and carries no mark.
    c.healingpriest = c.necromanticpriest = c.necromanticpriestmajor = c.sunranger = c.isdruid = true;
    EXPECT_THAT(spelllines(c, " selects "), ElementsAre("/Aldric selects cleric spells from the following:",
                                                        "/Aldric selects Paladin spells from the following:",
                                                        "/Aldric selects Soolamnic Knight spells from the following:"));
    EXPECT_THAT(spelllines(c, " sphere"),
                ElementsAre("  Healing sphere (minor)", "  Necromantic sphere", "  Sun sphere", "  Sun sphere"));

    // Within one section this spell appears once, at its earliest level. Three lines in all mean
    // that each of the three sections grants it anew and takes no account of what the one before
    // has listed.
    c.concernhealing = true;
    EXPECT_EQ(spelllines(c, "Neutralize Poison").size(), 3U);
}

TEST(PriestSections, AShortSheetKeepsOnlyTheSpheres) {
    Character c = human(classcode::Paladin);
    // Warnings, a named sect and a focus are all switched on, to show that these headings survive
    // on a short sheet while the spell lists do not.
    c.shortsheet = c.ravenloftwarnings = c.namedsects = c.combatranger = true;
    c.newclericspells = false;
    c.focus = focuscode::Justice;
    c.focusname = "Paladine";
    // The complete section is given, so any spell line would make this fail. The focus is named by
    // its kind, and the concerns by the name of the sect.
    EXPECT_THAT(section(markercode::Spells, c),
                ElementsAre("  Ravenloft warnings are [bracketed]    «» Ravenloft Powers Check!",
                            "/Aldric selects Paladin spells from the following:", "  Combat sphere", "  Justice focus",
                            "  Paladine concerns", "", "These mostly follow the \"Player's Handbook\".", ""));
}

TEST(PriestSections, ARangerOfKalidnayHasAnElementForAnimalAndPlant) {
    Character c = human(classcode::Ranger);
    // The wind concern has no effect on the first sphere lines; it decides which element is used
    // once the domain is Kalidnay.
    c.animalranger = c.plantranger = c.concernwind = true;
    EXPECT_THAT(section(markercode::Spells, c), IsEmpty()) << "without the special there are no spells";

    c.rangerpriestspells = true;
    EXPECT_THAT(spelllines(c, " sphere"), ElementsAre("  Animals sphere", "  Plants sphere"));
    c.domain = domaincode::Kalidnay;
    // Animals and plants are both replaced by a single elemental sphere, and Entangle goes with
    // them.
    EXPECT_THAT(spelllines(c, " sphere"), ElementsAre("  Elemental Air sphere"));
    EXPECT_THAT(spelllines(c, "Entangle"), IsEmpty());
}

TEST(Turning, FollowsTheCurrentLevel) {
    const std::pair<int, std::string> cases[] = {{1, "   Skeleton: 10       Wraith:    "},
                                                 {3, "   Skeleton: 4        Wraith:  20"},
                                                 {10, "   Skeleton: D*       Wraith:  T "},
                                                 {14, "   Skeleton: D*       Wraith:  D "}};
    for (const auto& [level, line] : cases) {
        Character c = human(classcode::Cleric, level);
        c.canturnundead = true;
        // The highest value is put here on purpose: the rolls must still follow the level passed
        // to human, so that a skeleton needs a 10 at level 1 and a 4 at level 3.
        c.priestlevel = maxlevel;
        EXPECT_THAT(spelllines(c, "Skeleton:"), ElementsAre(line));
    }
}

using Rolls = std::map<std::string, std::vector<std::string>>;

// Splits at any run of spaces, so the column positions are lost; templatetable has to work out
// again where a row begins.
std::vector<std::string> wordsof(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// The cleric's table of the template, by undead: the cells for levels 1 to 9, 10-11, 12-13 and 14 up.
Rolls templatetable() {
    Character c = human(classcode::Cleric);
    c.canturnundead = true;
    TextWriter sheet;
    stage4::undeadtables(c, sheet);
    Rolls rows;
    for (const std::string& line : linesof(sheet.text())) {
        std::vector<std::string> words = wordsof(line);
        // Blank lines, the heading with the levels and title lines that start with a slash hold no
        // rolls.
        if (words.empty() || words[0] == "Level" || line.starts_with('/')) continue;
        const std::string name = words[0];
        // The name is copied before it is erased. What remains may be at most twelve cells,
        // because the subtraction below is unsigned and would wrap round for a longer row. A row
        // with nine rolls gets three empty cells in front, so its first roll belongs to level 4.
        words.erase(words.begin());
        // The cells of a row are right-aligned: a row starts at the first level that has a roll.
        words.insert(words.begin(), 12 - words.size(), "");
        rows[name] = words;
    }
    return rows;
}

// The rolls of the sheet of a cleric at this level, by undead.
std::map<std::string, std::string> sheetrolls(int level) {
    Character c = human(classcode::Cleric, level);
    c.canturnundead = true;
    std::map<std::string, std::string> rolls;
    // Three spaces pick out the indented lines. Other lines may slip through and add entries,
    // which does no harm, as the test looks up names taken from the table.
    for (const std::string& line : spelllines(c, "   ")) {
        const std::vector<std::string> words = wordsof(line);
        for (std::size_t k = 0; k < words.size(); ++k) {
            if (!words[k].ends_with(':')) continue;
            // A word that ends in a colon is a name, and the word after it is the roll unless that
            // is a name too or the line ends. So "Skeleton: 10  Wraith:" gives 10 for the skeleton
            // and an empty roll for the wraith, the same as an empty cell in the table.
            const bool hasroll = k + 1 < words.size() && !words[k + 1].ends_with(':');
            rolls[words[k].substr(0, words[k].size() - 1)] = hasroll ? words[k + 1] : "";
        }
    }
    return rolls;
}

TEST(Turning, TheRollsAreTheColumnOfTheTemplatesTable) {
    const Rolls table = templatetable();
    // Stops at once if the table was not read in full; with an empty table the loops below would
    // compare nothing and pass. It also catches two rows that share a first word, since the later
    // would replace the earlier.
    ASSERT_EQ(table.size(), 12U);
    // Levels 1 to 9 use the column one below their number. After that 10 and 11 share column 9, 12
    // and 13 share column 10, and from 14 on it is column 11, tried at both 14 and 30.
    const std::pair<int, std::size_t> columns[] = {{1, 0},  {2, 1},   {3, 2},   {4, 3},   {5, 4},
                                                   {6, 5},  {7, 6},   {8, 7},   {9, 8},   {10, 9},
                                                   {11, 9}, {12, 10}, {13, 10}, {14, 11}, {30, 11}};
    for (const auto& [level, column] : columns) {
        const std::map<std::string, std::string> rolls = sheetrolls(level);
        for (const auto& [undead, cells] : table) {
            // Checked first because at would throw for a missing name without saying which undead
            // it was.
            ASSERT_TRUE(rolls.contains(undead)) << undead;
            EXPECT_EQ(rolls.at(undead), cells.at(column)) << undead << " at level " << level;
        }
    }
}

TEST(Turning, AFormerPaladinTurnsAsTheBetterOfHisClasses) {
    // He is a paladin through level 9 and a crusader after that, so at level 12 both classes
    // count.
    Character c = makedualclass({{classcode::Paladin, 9}, {classcode::Crusader, 30}});
    c.level = 12;
    c.canturnundead = true;
    EXPECT_THAT(spelllines(c, "Ghost:"), ElementsAre("   Wight:    4        Ghost:   20"));
    EXPECT_THAT(spelllines(c, "Base roll"), ElementsAre(HasSubstr(": 13 or higher...")));
    // Level and flags stay the same and just the second class changes, yet the roll drops from 13
    // to 11, so the result depends on which kind of priest he has become.
    c.jawb2 = classcode::Cleric;
    EXPECT_THAT(spelllines(c, "Base roll"), ElementsAre(HasSubstr(": 11 or higher...")));
    // Level 9 is still the last paladin level, so the second class has not begun and the line with
    // the base roll must be gone.
    c.level = 9;
    EXPECT_THAT(spelllines(c, "Base roll"), IsEmpty()) << "he is no priest yet";
}

TEST(Turning, TellsWhatThePriestCanDo) {
    // The lines expected are those that hold " undead", in order. The last two cases can turn
    // undead by their flag and still get no such line: one is a druid, the other a minor priest
    // who does not count as a priest.
    const std::pair<Change, Lines> cases[] = {
        {WITH(), {"/Aldric has no special power over the undead, and cannot"}},
        {WITH(c.canturnundead = c.cancommandundead = c.ravenloftwarnings = true),
         {"Aldric commands the undead into service (roll # or higher on d20):",
          "   2d6 undead are affected.  D*: 2d12 are enslaved.",
          "In Ravenloft, undead are turned as if the cleric were one level lower."}},
        {WITH(c.canturnundead = c.isdruid = true), {}},
        {WITH(c.canturnundead = c.isminorpriest = true, c.ispriest = false), {}},
    };
    for (const auto& [change, expected] : cases) {
        Character c = human(classcode::Cleric);
        change(c);
        EXPECT_EQ(spelllines(c, " undead"), expected);
    }
}

TEST(PriestSections, TheWholeSectionOfACleric) {
    Character c = human(classcode::Cleric, 5);
    c.wisdom = c.intuition = 15;
    c.focus = focuscode::Healing;
    c.concernhealing = c.canturnundead = c.ravenloftwarnings = true;
    // General access and the separate spheres overlap on purpose, and together with the concern
    // and the warnings they bring headings, spell lists and turning rolls into one stored text.
    c.allpriest = c.allpriestmajor = c.healingpriest = c.healingpriestmajor = c.sunpriest = true;
    expectfile("stage5/expected/cleric_spells.txt", sectiontext(markercode::Spells, c));
}

}  // namespace
}  // namespace stargen::test
