#include "stage2/specials/reviews.h"

#include <set>

#include "core/rules/restrictions.h"
#include "core/rules/specials.h"
#include "core/rules/spheres.h"
#include "core/screens/menu.h"
#include "stage2/specials/review_order.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using namespace stage2;
using enum classcode;
using enum specialcode;
using testing::ElementsAre;

// What a review lists above its empty line and its question.
std::vector<std::string> listed(Character c, const Purchase& purchase = {}) {
    Rig rig{"Y"};
    showabilitiesbought(c, rig.ask, purchase);
    std::vector<std::string> rows = rig.screens[0].rows;
    rows.resize(rows.size() - 2);
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}

TEST(Reviews, OnlyNoRejectsThePicks) {
    const struct {
        std::string answer;
        bool accepted, goback;
    } cases[] = {{"y", true, false}, {"N", false, false}, {"x", true, true}};
    for (const auto& [answer, accepted, goback] : cases) {
        Character c = makedualclass({{Fighter, 3}, {Thief, 30}});
        Purchase purchase{.classslot = 2};
        pickspecial(c, purchase, Backstab);
        pickhandicap(c, purchase, handicapcode::LearningPenalty25);
        Rig rig{"maybe", answer};
        EXPECT_EQ(showabilitiesbought(c, rig.ask, purchase), accepted);
        EXPECT_EQ(rig.ask.goback, goback);
        EXPECT_EQ(c.specialslot[number(Backstab)], accepted ? 2 : 0);
        EXPECT_EQ(c.handicapslot[handicapcode::LearningPenalty25], accepted ? 2 : 0);
    }
}

TEST(Reviews, ListRacialAbilitiesWithoutSpellAccess) {
    Character c = makecharacter(racecode::Kender, Cleric);
    c.stouthalfling = c.raceslingbonus = c.racedefensebonus = c.racialsaves = true;
    c.infravision = 90;
    EXPECT_THAT(listed(c, {.as = Bought::WithRace}),
                ElementsAre("Stout Halfling", "Defensive Bonus (as gnome)", "Infravision 90 feet",
                            "Racial Saving Throw Bonuses", "Hoopak Bonus"));
}

TEST(Reviews, ListClassAbilitiesAfterSpheresAndSchools) {
    Character c = makecharacter(racecode::Human, ClericMagician, {Cleric, Magician});
    c.classracialsaves = c.specialenemy = c.classknowledgebonus = c.noshield = c.learnpenalty25 = true;
    c.songschool = c.alchemyschool = true;
    c.savebonus = 2;
    EXPECT_THAT(listed(c), ElementsAre("Priest Spheres:", "    None.  Is this really what you want?", "", "Schools:",
                                       " Alchemy; Song;", "Specialist Saving Throw Bonus + 2", "Knowledge Bonus",
                                       "Special Enemy (as Ranger)", "Learning Penalty -25%", "No Shield"));
}

TEST(Reviews, ListTheSpellSpheresOfARangerOrPaladin) {
    Character ranger = makecharacter(racecode::Human, Ranger);
    EXPECT_THAT(listed(ranger), ElementsAre("Ranger Spheres:", "    None.  Is this really what you want?", ""));

    Character paladin = makecharacter(racecode::Human, Paladin);
    paladin.allranger = paladin.chaosranger = paladin.healingranger = paladin.sunranger = true;
    paladin.palaltspheres = true;
    EXPECT_THAT(listed(paladin),
                ElementsAre("Paladin Spheres:", "  All; Chaos; Healing; Sun;", "Alternate Spheres (Pal)"));
}

TEST(Reviews, ListADualClassCareerPhaseByPhase) {
    Character c = makedualclass({{Cleric, 3}, {Fighter, 5}, {Thief, 30}});
    for (const spherecode sphere : codesfrom<spherecode::All, spherecode::Air>) {
        c.*sphereflags[sphere].priest = true;
        c.*sphereflags[sphere].priestmajor = sphere != spherecode::Air;
    }
    Purchase first{.classslot = 1}, second{.classslot = 2};
    pickspecial(c, first, TurnUndead);
    pickhandicap(c, first, handicapcode::WeaponlessPriest);
    confirmpicks(c, first);
    pickspecial(c, second, LeadTroops);
    EXPECT_THAT(listed(c, second), ElementsAre("As Cleric", "  Priest Spheres:",
                                               "    All; Animals; Astral; Charm; Combat; Creation; Divination;",
                                               "      Elemental -- All Four; Elemental -- Air (minor);",
                                               "  Turn Undead", "  Weaponless Priest", "As Fighter", "  Lead Troops"));
}

// A sphere that would run past the edge of the screen starts the next line, indented as the other continuations.
TEST(Reviews, ListLongSpheresWithinTheScreen) {
    using enum spherecode;
    const spherecode spheres[] = {All, Animal, Astral, Charm, Chaos, Combat, Creation, Earth, Guardian};
    const auto withspheres = [&](Character c) {
        for (const spherecode sphere : spheres) {
            c.*sphereflags[sphere].priest = true;
            c.*sphereflags[sphere].priestmajor = sphere != Earth;
        }
        return c;
    };
    const Character cleric = withspheres(makecharacter(racecode::Human, Cleric));
    EXPECT_THAT(listed(cleric),
                ElementsAre("Priest Spheres:", "  All; Animals; Astral; Charm; Chaos; Combat; Creation;",
                            "  Elemental -- Earth (minor); Guardianship;"));

    Character dual = withspheres(makedualclass({{Cleric, 3}, {Fighter, 5}, {Thief, 30}}));
    Purchase first{.classslot = 1}, second{.classslot = 2};
    confirmpicks(dual, first);
    EXPECT_THAT(listed(dual, second), ElementsAre("As Cleric", "  Priest Spheres:",
                                                  "    All; Animals; Astral; Charm; Chaos; Combat; Creation;",
                                                  "      Elemental -- Earth (minor); Guardianship;", "As Fighter"));
}

TEST(Reviews, ListTraitsAndWhatIsLeftToTheReferee) {
    Character c = makecharacter(racecode::Human, Fighter);
    c.lasttraitflag = c.traitflag[traitcode::Lucky] = c.haswildtalent = true;
    c.priestadv = 7;
    Rig rig{"n"};
    EXPECT_FALSE(showtraits(c, rig.ask));
    EXPECT_THAT(rig.transcript(), HasSubstr("\n\n-- Traits --\nLucky\nPrecise Memory\n\n"
                                            "Other... Work the details out with your referee: \n"
                                            "7 worth of additional priestly advantages.\n\nTraits okay? (Y/N) "));
}

// The most traits there are and every sort of point left to the referee, under a header of four rows: the traits take
// three columns of ten rows, their names shortened to end before the next column, so that the first row and the
// question stay.
TEST(Reviews, KeepTheLongestTraitListOnTheScreen) {
    Character c = makecharacter(racecode::Human, ClericMagician, {Cleric, Magician});
    c.playername = "Pat";
    c.ravenloftnatives = true;
    c.domainname = "Necropolis";
    for (const traitcode trait : codesfrom<traitcode::Allure, traitcode::ObscureKnowledge>) c.traitflag[trait] = true;
    c.lasttraitflag = c.haswildtalent = c.wildtalenttrait = true;
    c.disadvpoints = c.wizardadv = c.priestadv = c.wizarddisadv = c.priestdisadv = c.unlistedpoints = 5;
    Rig rig{"y"};
    EXPECT_TRUE(showtraits(c, rig.ask));

    const Picture& review = rig.screens.at(0);
    ASSERT_EQ(review.rows.size(), 25U);
    EXPECT_EQ(review.row(1), "Representing Pat");
    EXPECT_EQ(review.row(6), "-- Traits --");
    EXPECT_EQ(review.row(7), "Allure                     Impersonation              Keen Touch Sense");
    EXPECT_EQ(review.row(9), "Ambidexterity              Inheren Immunit to Disease Lucky");
    EXPECT_EQ(review.row(16), "Glibness                   Keen Taste Sense");
    EXPECT_EQ(review.row(17), "");
    EXPECT_EQ(review.row(18), "Other... Work the details out with your referee: ");
    EXPECT_EQ(review.row(23), "5 worth of unlisted proficiencies.");
    EXPECT_EQ(review.prompt, "Traits okay? (Y/N) ");
}

// The entries in the rows of a review's lists, cut at its columns: what a player tells apart.
std::vector<std::string> entriesof(const Picture& review, const std::vector<int>& left) {
    std::vector<std::string> entries;
    for (const std::string& row : review.rows) {
        if (row.find_first_of(";:") != row.npos || row.starts_with("As ") || row.starts_with("Okay?")) continue;
        for (std::size_t k = 0; k < left.size(); ++k) {
            const std::size_t from = left[k] - 1, to = k + 1 < left.size() ? left[k + 1] - 1 : row.size();
            std::string entry = from < row.size() ? row.substr(from, to - from) : "";
            entry.erase(entry.find_last_not_of(' ') + 1);
            if (!entry.empty()) entries.push_back(entry);
        }
    }
    return entries;
}

// Held abilities and restrictions below spheres and schools, and the picks of a dual-class career, go into as many
// columns as keep the first row and the question on the screen; each entry ends before the next column, and reads as
// none of the others.
TEST(Reviews, KeepLongListsOfAbilitiesOnTheScreen) {
    const auto withspheres = [](Character c) {
        for (const spherecode sphere : every<spherecode>) c.*sphereflags[sphere].priest = true;
        return c;
    };
    Character priestwizard = withspheres(makecharacter(racecode::Human, ClericMagician, {Cleric, Magician}));
    priestwizard.songschool = priestwizard.alchemyschool = priestwizard.illusionschool = true;
    Purchase single;
    int held = 0;
    for (const specialcode special : classrevieworder()) {
        if (special == Infravision || held == 40) continue;
        applyability(priestwizard, special, Bought::WithClass);
        ++held;
    }
    for (const handicapcode restriction : codesfrom<handicapcode{1}, handicapcode{12}>) {
        applyhandicap(priestwizard, restriction);
    }

    Character dual = withspheres(makedualclass({{Cleric, 3}, {Fighter, 5}, {Thief, 30}}));
    Purchase first{.classslot = 1}, second{.classslot = 2};
    int picked = 0;
    for (const specialcode special : every<specialcode>) {
        if (++picked > 40) break;
        pickspecial(dual, picked <= 20 ? first : second, special);
    }
    confirmpicks(dual, first);

    const struct {
        Character c;
        Purchase purchase;
        std::string firstrow;
        std::vector<int> left;
    } cases[] = {{priestwizard, single, "Priest Spheres: ", fivecolumns}, {dual, second, "As Cleric", fourcolumns}};
    for (auto [c, purchase, firstrow, left] : cases) {
        Rig rig{"y"};
        EXPECT_TRUE(showabilitiesbought(c, rig.ask, purchase));
        const Picture& review = rig.screens.at(0);
        EXPECT_LE(review.rows.size(), 25U) << firstrow;
        EXPECT_EQ(review.row(1), firstrow);
        EXPECT_EQ(review.prompt, "Okay? (Y/N) ");
        for (const std::string& row : review.rows) EXPECT_LT(row.size(), 80U) << row;
        const std::vector<std::string> entries = entriesof(review, left);
        EXPECT_EQ(std::set(entries.begin(), entries.end()).size(), entries.size()) << firstrow;
    }
}

// The picks of one phase, by name.
void pick(Character& c, Purchase& purchase, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        const auto special = std::ranges::find(every<specialcode>, name, [](specialcode s) { return specialname(s); });
        const auto restriction =
            std::ranges::find(every<handicapcode>, name, [](handicapcode h) { return restrictionname(h); });
        ASSERT_TRUE(special != std::end(every<specialcode>) || restriction != std::end(every<handicapcode>)) << name;
        if (special != std::end(every<specialcode>)) {
            pickspecial(c, purchase, *special);
        } else {
            pickhandicap(c, purchase, *restriction);
        }
    }
}

// The rows of a screen without the blanks that end them.
std::vector<std::string> trimmedrows(const Picture& screen) {
    std::vector<std::string> rows = screen.rows;
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    return rows;
}

// A row of entries in columns of a width.
std::string columnrow(int width, std::initializer_list<std::string_view> entries) {
    std::string row;
    for (const std::string_view entry : entries) row += concat(entry, repeated(" ", width - std::ssize(entry)));
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

std::string fourcolumnrow(std::initializer_list<std::string_view> entries) { return columnrow(20, entries); }

// The longest review that 12,000 random characters met: the third phase of a career, under two others with their
// schools and spheres. Its lists have eleven rows between them: the thief's and the cleric's take four columns, where
// an entry has 17 characters beside its indent, and each shortened entry still reads as none of the others, with its
// figures; the wizard's seven, which would lose letters in four columns, keep them all in two.
TEST(Reviews, ShortenEntriesThatTheirColumnsCutAndKeepTheirFigures) {
    using enum spherecode;
    Character c = makedualclass({{AirWizard, 3}, {Thief, 3}, {Cleric, 30}});
    c.savebonus = 1;
    c.abjurationschool = c.alterationschool = c.conjurationschool = c.divinationschool = true;
    c.enchantmentschool = c.illusionschool = c.invocationschool = c.necromancyschool = true;
    for (const spherecode sphere : {All, Animal, Astral, Charm, Combat, Creation, Fire, Earth, Water, Guardian, Healing,
                                    Necromantic, Protection, Summoning, Sun, Weather}) {
        c.*sphereflags[sphere].priest = true;
        c.*sphereflags[sphere].priestmajor = oneof(sphere, {Charm, Earth, Water, Protection, Sun});
    }
    Purchase wizard{.classslot = 1}, thief{.classslot = 2}, cleric{.classslot = 3};
    pick(c, wizard,
         {"Bonus Spells (1 Sc, Mage)", "Learning Bonus +15%", "Intense Magic", "Research Bonus (1 sch)",
          "Automatic Spells (1 scl)", "Learning Penalty -15%"});
    pickspecial(c, wizard, SavingThrowBonus);
    confirmpicks(c, wizard);
    pick(c, thief,
         {"Backstab (as thief / ranger)", "Climb Walls", "Detect Noise", "Find/Remove Traps", "Followers (Level 10)",
          "Hide in Shadows", "Move Silently", "Open Locks", "Read Languages", "Thieves's Cant", "Pick Pockets",
          "Scroll-Use Level 10"});
    confirmpicks(c, thief);
    pick(c, cleric,
         {"Alter Moods", "Forest Movement", "All Saving Throws at +2", "Know Alignment", "Preach Well, once daily",
          "Prophecy", "Turn Undead", "Lay-on Hands (Healing)", "Cure Insanity 1/wk/3 lvls", "Armor Class Improvement",
          "Unarmed Combat Skills", "Chain Mail Only", "Priest HD 1d6", "No Potions Oils or Scrolls",
          "No Retaining Wealth", "No Shield"});

    Rig rig{"y"};
    EXPECT_TRUE(showabilitiesbought(c, rig.ask, cleric));
    const Picture& review = rig.screens.at(0);
    EXPECT_LE(review.rows.size(), 25U);
    EXPECT_EQ(review.row(1), "As Air Wizard");
    EXPECT_EQ(review.prompt, "Okay? (Y/N) ");
    EXPECT_THAT(
        trimmedrows(review),
        testing::IsSupersetOf({
            columnrow(40, {"  Bonus Spells (1 Sc, Mage)", "  Research Bonus (1 sch)"}),
            columnrow(40, {"  Specialist Saving Throw Bonus +1", "  Learning Penalty -15%"}),
            std::string("  Intense Magic"),
            fourcolumnrow({"  Back (as thi/ran)", "  Find/Remove Traps", "  Move Silently", "  Thieves's Cant"}),
            fourcolumnrow({"  Climb Walls", "  Follow (Level 10)", "  Open Locks", "  Pick Pockets"}),
            fourcolumnrow({"  Detect Noise", "  Hide in Shadows", "  Read Languages", "  Scrol-Use Leve 10"}),
            fourcolumnrow({"  Alter Moods", "  Prea Wel, onc dai", "  Cur Ins 1/wk/3 lv", "  Priest HD 1d6"}),
            fourcolumnrow({"  Forest Movement", "  Prophecy", "  Armor Class Impro", "  No Pot Oil or Scr"}),
            fourcolumnrow({"  All Sav Thr at +2", "  Turn Undead", "  Unarm Comba Skill", "  No Retaini Wealth"}),
            fourcolumnrow({"  Know Alignment", "  Lay-on Hand (Hea)", "  Chain Mail Only", "  No Shield"}),
        }));
}

// A career of four classes whose lists have ten rows between them, so that one of them takes six columns: the cleric's
// 11 entries do, which leaves names no less room than the thief's 16 would and cuts fewer, and each of the others
// takes only as many columns as the rows left allow, so that its names keep more of their letters.
TEST(Reviews, GiveEachListOfAReviewTheColumnsItFills) {
    using enum spherecode;
    Character c = makedualclass({{EarthWizard, 3}, {Ranger, 3}, {Thief, 3}, {Cleric, 30}});
    c.conjurationschool = c.divinationschool = true;
    c.animalranger = c.plantranger = true;
    for (const spherecode sphere :
         {All, Animal, Astral, Charm, Combat, Creation, Earth, Guardian, Healing, Plant, Protection, Sun}) {
        c.*sphereflags[sphere].priest = true;
        c.*sphereflags[sphere].priestmajor = oneof(sphere, {Charm, Earth, Sun});
    }
    Purchase wizard{.classslot = 1}, ranger{.classslot = 2}, thief{.classslot = 3}, cleric{.classslot = 4};
    pick(c, wizard,
         {"Evaluate Gems (as dwarf)", "Learning Bonus +15%", "Intense Magic", "Range Up (1 sch 50%)",
          "Bonus Spells (1 Sc, Mage)", "No Alterations (Transmutations", "Learning Penalty -15%"});
    confirmpicks(c, wizard);
    pick(c, ranger,
         {"Tracking", "Two-Weapon Style", "Followers (as Ranger)", "Animal Friendship", "Fighter Pro's, no extra cost",
          "Climb as Ranger", "Immune Woods-Charm (Level 1)", "Immune Woods-Charm (Level 7)", "Speak With Animals",
          "Pass Without Trace"});
    confirmpicks(c, ranger);
    pick(c, thief,
         {"Backstab (as thief / ranger)", "Climb Walls", "Detect Noise", "Find/Remove Traps", "Followers (Level 10)",
          "Hide in Shadows", "Move Silently", "Open Locks", "Read Languages", "Thieves's Cant", "Pick Pockets",
          "Scroll-Use Level 10", "Bribe", "Escape Bonds", "Rogue Pro's, no extra cost", "No Shield"});
    confirmpicks(c, thief);
    pick(c, cleric,
         {"Alter Moods", "Turn Undead", "Know Alignment", "Preach Well, once daily", "Prophecy",
          "Lay-on Hands (Healing)", "Cure Insanity 1/wk/3 lvls", "Armor Class Improvement", "Chain Mail Only",
          "Priest HD 1d6", "No Retaining Wealth"});

    Rig rig{"y"};
    EXPECT_TRUE(showabilitiesbought(c, rig.ask, cleric));
    const Picture& review = rig.screens.at(0);
    EXPECT_TRUE(rig.console.overruns.empty());
    EXPECT_EQ(review.row(1), "As Earth Wizard");
    EXPECT_EQ(review.prompt, "Okay? (Y/N) ");
    EXPECT_THAT(
        trimmedrows(review),
        testing::IsSupersetOf({
            // Seven entries: four columns of 20 take no more rows than six of 13.
            columnrow(20, {"  Bon Sp (1 Sc, Ma)", "  Learni Bonus +15%", "  Ran Up (1 sc 50%)", "  No Altera (Transm"}),
            columnrow(20, {"  Eval Gem (as dwa)", "  Intense Magic", "  Learni Penal -15%"}),
            columnrow(16,
                      {"  Animal Friend", "  Foll (as Ran)", "  Im Wo-C (L 7)", "  Spea With Ani", "  Two-Weap Styl"}),
            columnrow(16, {"  Climb as Rang", "  Im Wo-C (L 1)", "  Pass With Tra", "  Tracking", "  Fi P's, n e c"}),
            fourcolumnrow({"  Back (as thi/ran)", "  Escape Bonds", "  Move Silently", "  Pick Pockets"}),
            fourcolumnrow({"  Bribe", "  Find/Remove Traps", "  Open Locks", "  Scrol-Use Leve 10"}),
            fourcolumnrow({"  Climb Walls", "  Follow (Level 10)", "  Read Languages", "  Ro Pr's, no ex co"}),
            fourcolumnrow({"  Detect Noise", "  Hide in Shadows", "  Thieves's Cant", "  No Shield"}),
            // The cleric's, in six columns of 13.
            columnrow(
                13, {"  Alter Mood", "  Pr We, o d", "  Turn Undea", "  C I 1/wk/3", "  Cha Mai On", "  No Reta Weal"}),
            columnrow(13, {"  Know Align", "  Prophecy", "  La-o H (H)", "  Arm Cla Im", "  Pri HD 1d6"}),
        }));
}

// Spheres that a review lists in seven rows below their heading.
void givesevenrowsofspheres(Character& c) {
    using enum spherecode;
    for (const spherecode sphere :
         {All,       Animal, Astral,  Charm, Chaos,     Combat,      Creation, Divination, Elemental,
          Air,       Fire,   Earth,   Water, Guardian,  Necromantic, Numbers,  Plant,      Protection,
          Summoning, Sun,    Thought, Time,  Travelers, War,         Weather}) {
        c.*sphereflags[sphere].priest = true;
        c.*sphereflags[sphere].priestmajor = oneof(sphere, {Animal, Astral, Charm, Chaos, Combat, Divination, Earth,
                                                            Guardian, Numbers, Summoning, Sun, Travelers});
    }
}

// A review with three phases above the one being set up, whose lists would have nine rows between them on one screen:
// the wizard's 23 entries would take six columns or more, too narrow for "Range Up (1 sch 25%)" to keep its figure, so
// the review goes on over two screens. The first ends on the prompt of a screen that continues, the second holds the
// rest and the question, and going back from it leaves the review.
TEST(Reviews, ShowAReviewThatEightColumnsLeaveUnreadableOnTwoScreens) {
    Character c = makedualclass({{Fighter, 3}, {AirWizard, 3}, {Thief, 3}, {Cleric, 30}});
    c.invocationschool = true;
    givesevenrowsofspheres(c);
    Purchase fighter{.classslot = 1}, wizard{.classslot = 2}, thief{.classslot = 3}, cleric{.classslot = 4};
    pick(c, fighter,
         {"Defense Bonus (+2 unarmored)", "Poison Resistance", "Supervisor", "Weapon Specialization",
          "Increased Movement", "Wizard Pro's, no extra cost", "Rogue Pro's, no extra cost", "No Magic Armor",
          "No Retaining Wealth", "Studded Leather Armor Only", "Thief Weapons Only", "Magic Resistance 2%/level"});
    confirmpicks(c, fighter);
    pick(c, wizard,
         {"Automatic Spells (Any)",
          "Confer Water Breathing",
          "Detect Magic daily",
          "Learning Bonus +15%",
          "Range Up (1 sch 25%)",
          "Read Magic",
          "Stealth (as demihuman)",
          "Wizard Fights as Rogue",
          "No Components",
          "Armored Wizard (Stud-Leather)",
          "Bonus Spells (Any Mage)",
          "Priestly Pro's, no extra cost",
          "No Abjurations",
          "No Conjurations",
          "No Divinations",
          "No Enchantments",
          "No Illusions",
          "No Magic Weapons",
          "No Necromancy",
          "No Potions Oils or Scrolls",
          "No Rings Wands Etc.",
          "No Alterations (Transmutations",
          "Learning Penalty -25%"});
    confirmpicks(c, wizard);
    pick(c, thief, {"Detect Noise", "Read Languages"});
    confirmpicks(c, thief);
    pick(c, cleric,
         {"Cold Resistance", "Elemental Spell Bonus", "Forest Movement", "Heat Resistance", "Incite Berserk Rage",
          "Weapon Allowance", "Fighter Pro's, no extra cost", "Learning Bonus +25%", "Inspire-Enrage +1",
          "Inspire-Enrage +2", "Spirit Powers (1 type)", "Spirit Powers (2 types)", "Magic Resistance 10%"});

    for (const auto& [answer, accepted, goback] : {std::tuple{"y", true, false}, {"x", true, true}}) {
        Character copy = c;
        Rig rig{"", answer};
        EXPECT_EQ(showabilitiesbought(copy, rig.ask, cleric), accepted);
        EXPECT_EQ(rig.ask.goback, goback);
        EXPECT_TRUE(rig.console.overruns.empty());
        ASSERT_EQ(rig.screens.size(), 2U);
        const Picture& first = rig.screens[0];
        EXPECT_EQ(first.row(1), "As Fighter");
        EXPECT_EQ(first.row(3), columnrow(40, {"  Magic Resistance 2%/level", "  Rogue Pro's, no extra cost"}));
        EXPECT_EQ(first.row(15), columnrow(40, {"  Range Up (1 sch 25%)", "  No Illusions"}));
        EXPECT_EQ(first.row(22), "  Priestly Pro's, no extra cost");
        EXPECT_EQ(first.row(23), "");
        EXPECT_EQ(first.prompt, "Press \"Enter\" to continue....");
        EXPECT_EQ(first.rows.size(), 24U);

        const Picture& second = rig.screens[1];
        EXPECT_EQ(second.row(1), "As Thief");
        EXPECT_THAT(second.rows, testing::Contains("      Divination; Elemental -- All Four (minor); Elemental -- Air "
                                                   "(minor); "));
        EXPECT_THAT(trimmedrows(second),
                    testing::Contains(columnrow(40, {"  Incite Berserk Rage", "  Fighter Pro's, no extra cost"})));
        EXPECT_LE(second.rows.size(), 25U);
        EXPECT_EQ(second.prompt, "Okay? (Y/N) ");
    }
}

// Two phases of equal lists under nine minor spheres each, with rows for eight columns between them: the cleric's 33
// entries in five columns would leave "PSP Bonus (1d10/level)" 13 letters, too few to keep its figure, where four leave
// it 17 and the druid's 20 in five are just as narrow and read whole, so that the review needs only one screen.
TEST(Reviews, KeepAReviewOnOneScreenWhereAnyLayoutReadsWhole) {
    using enum spherecode;
    Character c = makedualclass({{Cleric, 3}, {Druid, 30}});
    for (const spherecode sphere : {All, Animal, Astral, Charm, Combat, Creation, Divination, Guardian, Healing}) {
        c.*sphereflags[sphere].priest = true;
    }
    Purchase cleric{.classslot = 1}, druid{.classslot = 2};
    pick(c, cleric,
         {"PSP Bonus (1d10/level)",
          "Alter Moods",
          "Animal Friendship",
          "Brewing",
          "Bribe",
          "Climb Walls",
          "Cold Resistance",
          "Dense Skin",
          "Detect Evil",
          "Detect Noise",
          "Detect Poison",
          "Detect Undead",
          "Expert Healer",
          "Faithful Mount",
          "Fitness Bonus",
          "Forest Movement",
          "Good Looks",
          "Health Bonus",
          "Heat Resistance",
          "Hit Point Bonus",
          "Know Alignment",
          "Knowledge Bonus",
          "Lead Troops",
          "Leadership Bonus",
          "Mace Bonus",
          "Mining Detection",
          "More Muscles",
          "Move Silently",
          "Open Locks",
          "Purify Water",
          "Rally Friends",
          "Reaction Bonus",
          "Read Languages"});
    confirmpicks(c, cleric);
    pick(c, druid, {"Speak With Animals", "Speak With Plants", "Spear Bonus",     "Spell Abilities", "Spell Resistance",
                    "Linguist",           "Soothing Word",     "Water Breathing", "Detect Treasure", "Prophecy",
                    "Stamina Bonus",      "Supervisor",        "Sword Bonus",     "Taunt",           "Tracking",
                    "Trident Bonus",      "Tunneling",         "Turn Undead",     "Less Sleep",      "Damage Bonus"});

    Rig rig{"y"};
    EXPECT_TRUE(showabilitiesbought(c, rig.ask, druid));
    ASSERT_EQ(rig.screens.size(), 1U);
    const Picture& review = rig.screens[0];
    EXPECT_TRUE(rig.console.overruns.empty());
    EXPECT_EQ(review.row(1), "As Cleric");
    EXPECT_EQ(review.row(11),
              fourcolumnrow({"  Cold Resistance", "  Forest Movement", "  Mace Bonus", "  PS B (1d10/level)"}));
    EXPECT_EQ(review.row(15), "As Druid");
    EXPECT_EQ(trimmedrows(review).at(19),
              columnrow(16, {"  Spea With Ani", "  Spell Resista", "  Detect Treasu", "  Sword Bonus", "  Tunneling"}));
    EXPECT_EQ(review.row(23), columnrow(16, {"  Spell Abiliti", "  Water Breathi", "  Supervisor", "  Trident Bonus",
                                             "  Damage Bonus"}));
    EXPECT_EQ(review.prompt, "Okay? (Y/N) ");
}

// A thief's five picks above a cleric's forty in four columns under seven rows of spheres: the page has rows for the
// thief's in two columns, where "Fighter Pro's, no extra cost" keeps all its letters, though not in one.
TEST(Reviews, GiveAListNoMoreColumnsThanThePageNeeds) {
    Character c = makedualclass({{Thief, 3}, {Cleric, 30}});
    givesevenrowsofspheres(c);
    Purchase thief{.classslot = 1}, cleric{.classslot = 2};
    pick(c, thief, {"Detect Noise", "Fighter Pro's, no extra cost", "Climb Walls", "Bribe", "Open Locks"});
    confirmpicks(c, thief);
    int picked = 0;
    for (const specialcode special : every<specialcode>) {
        if (++picked > 40) break;
        pickspecial(c, cleric, special);
    }

    Rig rig{"y"};
    EXPECT_TRUE(showabilitiesbought(c, rig.ask, cleric));
    const Picture& review = rig.screens.at(0);
    EXPECT_TRUE(rig.console.overruns.empty());
    EXPECT_EQ(review.row(2), columnrow(40, {"  Bribe", "  Open Locks"}));
    EXPECT_EQ(review.row(3), columnrow(40, {"  Climb Walls", "  Fighter Pro's, no extra cost"}));
    EXPECT_EQ(review.row(4), "  Detect Noise");
    EXPECT_EQ(review.row(5), "As Cleric");
    EXPECT_EQ(review.prompt, "Okay? (Y/N) ");
}

// Two phases under seven rows of spheres each, with five rows for their twelve picks each: one list takes four
// columns and the other six, and the cleric's short names take the six, so that none of the druid's loses a letter.
TEST(Reviews, GiveTheNarrowColumnsToTheListTheyCutLeast) {
    Character c = makedualclass({{Cleric, 3}, {Druid, 30}});
    givesevenrowsofspheres(c);
    Purchase cleric{.classslot = 1}, druid{.classslot = 2};
    pick(c, cleric,
         {"Aim Bonus", "Axe Bonus", "Bow Bonus", "Brewing", "Bribe", "Dense Skin", "Less Sleep", "Linguist", "Prophecy",
          "Taunt", "Tracking", "Tunneling"});
    confirmpicks(c, cleric);
    pick(c, druid,
         {"Climb Walls", "Detect Evil", "Detect Noise", "Escape Bonds", "Expert Healer", "Health Bonus", "Light Spell",
          "Pick Pockets", "Purify Water", "Sling Bonus", "Spear Bonus", "Sword Bonus"});

    Rig rig{"y"};
    EXPECT_TRUE(showabilitiesbought(c, rig.ask, druid));
    const Picture& review = rig.screens.at(0);
    EXPECT_EQ(review.row(10),
              columnrow(13, {"  Aim Bonus", "  Bow Bonus", "  Bribe", "  Linguist", "  Taunt", "  Tunneling"}));
    EXPECT_EQ(review.row(12), "As Druid");
    EXPECT_EQ(review.row(22), fourcolumnrow({"  Detect Evil", "  Expert Healer", "  Sling Bonus", "  Light Spell"}));
    EXPECT_EQ(review.prompt, "Okay? (Y/N) ");
}

}  // namespace
}  // namespace stargen::test
