/*
 * Plays the phases that sell race, class, school and kit packages, and checks the points left, the
 * flags granted and the text shown. Most tests hand a phase to run, which feeds it a list of
 * answers and returns the transcript, while the character is changed in place. A refused review
 * must put the character back to where that screen began, which several tests check through the
 * balance. Tests that need two phases on one screen, or a look at single screens, keep a rig of
 * their own.
 */
#include "core/rules/specials.h"
#include "core/screens/displays.h"
#include "stage2/packages/class_points.h"
#include "stage2/packages/kits.h"
#include "stage2/packages/referee_points.h"
#include "stage2/packages/schools.h"
#include "stage2/packages/sub_races.h"
#include "tests/stage2/newcomer.h"

namespace stargen::test {
namespace {

using namespace stage2;
using enum classcode;
using enum racecode;

// The transcript of a phase.
std::string run(auto phase, Character& c, std::deque<std::string> answers) {
    // A new rig for each call, so no screen or answer passes from one phase to the next. A
    // question beyond the last answer throws Hang with the screen's text, but answers left over go
    // unnoticed.
    Rig rig;
    play(rig, std::move(answers));
    phase(c, rig.ask);
    return rig.transcript();
}

TEST(SubRaces, APackageRenamesTheRaceAndGrantsItsAbilities) {
    Character c = newcomer(HalfElf, Ranger);
    EXPECT_THAT(run(choosesubrace, c, {"x", "3", "@Done", "y"}), HasSubstr("3. Half-Dark Elf [20 points]"));
    EXPECT_EQ(c.racename[HalfElf], "Half Dark-Elf");
    // 5 points left after a package of 20 mean that there were 25 to spend.
    EXPECT_EQ(c.charpoints, 5);
    EXPECT_EQ(c.infravision, 60);
    EXPECT_TRUE(c.halfdarkelf && c.racestealth && c.racehideinwoods && c.isranger);
    // Stealth from the race has its own flag and must not appear as a class ability.
    EXPECT_FALSE(c.classstealth);

    // Made anew, since the flags and points of the first package would otherwise still be there.
    c = newcomer(HalfElf, Ranger);
    c.milieu = milieucode::Dragonlance;
    EXPECT_THAT(run(choosesubrace, c, {"3", "1", "@Done", "y"}), Not(HasSubstr("Half-Dark")));
    EXPECT_TRUE(c.standardhalfelf);
}

TEST(SubRaces, AMinotaurHasAScreenOnlyOnKrynn) {
    Character c = newcomer(Minotaur, Fighter);
    c.disadvpoints = 9;
    // With no answers to give, an empty transcript shows that nothing was asked. Infravision is
    // still set, and the 9 disadvantage points do not turn into character points here.
    EXPECT_EQ(run(choosesubrace, c, {}), "");
    EXPECT_EQ(c.charpoints, 0);
    EXPECT_EQ(c.infravision, 60);

    c.disadvpoints = 0;
    c.milieu = milieucode::Dragonlance;
    // Starting in debt shows that the 10 points are added to the balance and do not replace it: -6
    // + 10 = 4.
    c.charpoints = -6;
    EXPECT_THAT(run(choosesubrace, c, {"y"}), HasSubstr("Every Minotaur gets 10 points to distribute."));
    EXPECT_EQ(c.charpoints, 4);
}

TEST(ClassPackages, AllowancesAndStandardPackages) {
    // The allowance is the number the message must state, and left is the balance after the
    // standard package. A package may cost more than its allowance: the Chronomancer's 30 points
    // end at -15, so it costs 45. The condition also names flags that must stay unset, which tells
    // neighbouring packages apart.
    struct Case {
        classcode charclass;
        int allowance, left;
        std::string_view entry;
        Condition granted;
    };
    const Case cases[] = {
        {Avenger, 15, 0, "Avenger", WHEN(c.nemesishp && !c.leadtroops)},
        {Paladin, 60, 0, "Paladin", WHEN(c.classdetectevil && c.canturnundead && c.healingranger)},
        {SolamnicKnight, 60, 0, "Solamnic Knight", WHEN(c.supervisor && c.guardianranger && !c.healingranger)},
        {Ranger, 60, 0, "Ranger", WHEN(c.specialenemy && c.plantranger)},
        {Anchorite, 125, 0, "Anchorite", WHEN(c.sunpriestmajor && c.elementalpriest && !c.elementalpriestmajor)},
        {Druid, 100, 0, "Druid", WHEN(c.secretlanguage && c.weatherpriestmajor)},
        {Crusader, 120, 0, "Crusader", WHEN(c.circleofpower && c.lawpriestmajor && !c.chaospriest)},
        {Monk, 120, 0, "Monk", WHEN(c.unarmedcombat && c.timepriest)},
        {Shaman, 120, 0, "Shaman", WHEN(c.spiritpowers3 && c.canturnundead)},
        {Magician, 40, 0, "Mage", WHEN(c.necromancyschool && !c.alchemyschool && !c.whiterobe)},
        {Illusionist, 30, 0, "Specialist Wizard",
         WHEN(c.savebonus == 1 && c.learnpenalty15 && c.conjurationschool && !c.invocationschool && !c.canturnundead)},
        {Arcanist, 0, -30, "Specialist Wizard", WHEN(c.canturnundead && c.necromancyschool && !c.illusionschool)},
        {Chronomancer, 30, -15, "Chronomancer", WHEN(c.learnpenalty25 && c.illusionschool && !c.abjurationschool)},
        {Gypsy, 80, 0, "Gypsy", WHEN(c.gypsydivination && !c.backstab)},
        {Bard, 70, 0, "Bard", WHEN(c.bardwizardspells)},
        {FighterRunecaster, 35, 0, "Fighter-Runecaster [35 points]", WHEN(c.armoredwizardany && c.leadtroops)},
        {ThiefPsionicist, 110, 0, "Thief-Psionicist [110 points]", WHEN(hasspecial(c, specialcode::Contact))},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.entry);
        Character c = newcomer(Human, row.charclass);
        // The 3 ahead of the 1 must not keep the standard package from being bought. The entry
        // text is matched with its number, and for the two combinations with its price too.
        const std::string text = run(classpackages, c, {"3", "1", "y"});
        EXPECT_THAT(text, HasSubstr(concat(" class receives ", row.allowance, " new character points.")));
        EXPECT_THAT(text, HasSubstr(concat("1. Standard ", row.entry)));
        EXPECT_EQ(c.charpoints, row.left);
        EXPECT_TRUE(row.granted(c));
        EXPECT_EQ(c.race, Human);
    }
}

TEST(ClassPackages, AClericTurnsOrCommandsTheUndead) {
    Character evil = newcomer(Human, Cleric);
    // Copied before the alignment is changed, so this cleric is not evil and differs from a plain
    // newcomer in faction alone. The faction must take away both turning and commanding.
    Character dusty = evil;
    evil.alignment = aligncode::NeutralEvil;
    dusty.faction = factioncode::DustFolk;
    for (Character* c : {&evil, &dusty}) run(classpackages, *c, {"1", "y"});
    EXPECT_TRUE(evil.cancommandundead);
    EXPECT_FALSE(evil.canturnundead || dusty.canturnundead || dusty.cancommandundead);
}

TEST(ClassPackages, AChampionsPackageIsBoughtByItsNumber) {
    Character c = newcomer(Human, Chronomancer);
    // Set after newcomer, which makes a Chronomancer of the standard kind.
    c.chronokind = chronocode::TemporalChampion;
    run(classpackages, c, {"+1", "ignored", "y"});
    EXPECT_TRUE(c.wizardhd6);
    EXPECT_EQ(c.charpoints, 0);
}

TEST(ClassPackages, OnKrynnARefusedRobeIsTakenOffAndTheFighterStaysPaid) {
    Character c = newcomer(SilvanestiElf, FighterMagician);
    c.milieu = milieucode::Dragonlance;
    // The first two answers buy the fighter's package. The "n" refuses the wizard's screen with
    // the White Robe, and the rest goes through that screen again as a renegade.
    run(classpackages, c,
        {"1", "y", "@White Robe", "@Done", "0", "@Done", "0", "n", "@Renegade", "8", "0", "@Done", "0", "@Done", "0",
         "y"});
    // The fighter's 15 points stay spent and one school costs 5, which leaves 35. The refused robe
    // and its school must show neither in the balance nor in the flags.
    EXPECT_EQ(c.charpoints, 55 - 15 - 5);
    EXPECT_FALSE(c.whiterobe || c.abjurationschool);
    EXPECT_TRUE(c.leadtroops && c.necromancyschool && c.isfighter && c.iswizard);
}

TEST(ClassPackages, EachPhaseOfACareerGetsItsOwnPoints) {
    Character c = makedualclass({{Chronomancer, 3}, {Gypsy, 3}, {SolamnicKnight, 30}});
    c.chronokind = chronocode::StandardChronomancer;
    // The second phase is refused once and bought again, so three phases take four pairs of
    // answers.
    const std::string text = run(classpackages, c, {"1", "y", "1", "n", "1", "y", "1", "y"});
    EXPECT_THAT(text, HasSubstr("The Chronomancer class receives 30 "));
    EXPECT_THAT(text, HasSubstr("The Gypsy class receives 80 "));
    EXPECT_THAT(text, HasSubstr("The Solamnic Knight class receives 60 "));
    // 30 + 80 + 60 points come in and 45 + 80 + 60 go out.
    EXPECT_EQ(c.charpoints, -15);
    EXPECT_TRUE(c.learningbonus15 && c.gypsydivination && c.solamnicknight && c.iswizard);
    // The slot holds the number of the phase that bought the ability, and the Gypsy is the second.
    EXPECT_EQ(c.specialslot[number(specialcode::GypsyDivination)], 2);
}

// The points of a later phase follow the review of the phase before, below its answer where there is room for them
// and their prompt, and on a cleared screen where that review reaches the last row.
TEST(ClassPackages, ThePointsOfALaterPhaseKeepToTheScreen) {
    const std::string message = "The Thief class receives 80 new character points.";
    for (const bool everything : {false, true}) {
        SCOPED_TRACE(everything ? "every fighter ability and restriction" : "the standard fighter");
        Character c = makedualclass({{Fighter, 4}, {Thief, 30}});
        // Enough points that buying the whole list does not stop for want of them.
        c.charpoints = 500;
        Rig rig;
        rig.player = [everything](const Picture& screen) -> std::string {
            const std::string& prompt = screen.prompt;
            const std::string text = screen.text();
            if (contains(prompt, "Press \"Enter\"")) return "";
            if (contains(prompt, "(Y/N)")) return "y";
            // "2" opens the fighter's own selection. The thief's menu does not hold "Standard
            // Fighter", so it gets "1" in both rounds.
            if (prompt == "Enter your choice: ") return everything && contains(text, "Standard Fighter") ? "2" : "1";
            std::smatch entry;
            // Entries come before the number that ends the menu: with the two steps swapped, the
            // list would be left before anything was bought. The pattern passes over "Done", which
            // would end it too.
            if (std::regex_search(text, entry, std::regex(R"((\d+)\. (?!Done)[A-Za-z])"))) return entry.str(1);
            if (const auto at = prompt.find("(\""); at != prompt.npos) {  // ("16" when done)
                // Takes what stands between the quotes: with the bracket at 10, the number starts
                // at 12, the closing quote is at 14, and 14 - 10 - 2 gives the two digits.
                return prompt.substr(at + 2, prompt.find('"', at + 2) - at - 2);
            }
            return entrynumber(screen, "Done!");
        };
        classpackages(c, rig.ask);

        const auto review = std::ranges::find_if(rig.screens, [](const Picture& screen) {
            return contains(screen.text(), "As Fighter") && contains(screen.prompt, "Okay? (Y/N)");
        });
        // Stops here if no review was found, as the lines below dereference the iterator.
        ASSERT_NE(review, rig.screens.end());
        EXPECT_EQ(review->row(1), "As Fighter");
        const auto points =
            std::ranges::find_if(rig.screens, [&](const Picture& screen) { return contains(screen.text(), message); });
        ASSERT_NE(points, rig.screens.end());
        int answered = 1;  // the row of the review's prompt
        while (!review->row(answered).starts_with("Okay? (Y/N)")) ++answered;
        // A review whose question stands on the last row leaves no room, so the message starts a
        // cleared screen. Otherwise the review stays, and the message takes the row below the
        // answer. Either way one row lies between the message and its prompt.
        if (everything) {
            EXPECT_EQ(answered, Console::height);
            EXPECT_EQ(points->row(1), message);
            EXPECT_EQ(points->row(3), "Press \"Enter\" to continue....");
        } else {
            EXPECT_EQ(points->row(1), "As Fighter");
            EXPECT_EQ(points->row(answered), "Okay? (Y/N) y");
            EXPECT_EQ(points->row(answered + 1), message);
            EXPECT_EQ(points->row(answered + 3), "Press \"Enter\" to continue....");
        }
    }
}

TEST(ClassPackages, AGodOfKrynnOutlastsALaterPhase) {
    Character c = makedualclass({{Cleric, 3}, {Thief, 30}});
    c.milieu = milieucode::Dragonlance;
    // The answers up to the first "y" belong to the cleric, the last two to the thief, whose
    // standard package must not clear what the god brought.
    run(classpackages, c, {"2", "@Done", "0", "@Done", "0", "y", "1", "y"});
    EXPECT_TRUE(c.godmajere && c.concernlove && c.charmpriestmajor);
}

TEST(ClassPackages, ARefusedScreenKeepsOnlyTheFocus) {
    Character c = newcomer(Human, Cleric);
    c.charpoints = -100;
    // War is chosen in the refused round alone. The second round does not name it again, so the
    // focus and what comes with it can only be left from the first.
    const std::string text = run(classpackages, c,
                                 {"2", "@War", "y", "2", "57", "@Done", "5", "@Done", "3", "n",  // refused
                                  "2", "y", "57", "@Done", "0", "@Done", "0", "y"});
    EXPECT_EQ(c.focus, focuscode::War);
    EXPECT_TRUE(c.concernwar && c.sectfighterprofs);
    EXPECT_FALSE(c.allpriest);
    // From -100 to 25 is a gain of 125, with nothing charged for the picks of the refused round.
    EXPECT_EQ(c.charpoints, 25);
}

TEST(ClassPackages, AChronomancerPriestKeepsTime) {
    Character c = newcomer(Human, ClericMagician);
    c.chronokind = chronocode::ChronomancerPriest;
    // newcomer sets this flag for any wizard without a speciality unless the class itself is
    // Chronomancer or Arcanist, so for this combination it is cleared by hand.
    c.ismagician = false;
    EXPECT_THAT(run(classpackages, c, {"1", "y"}), HasSubstr("[155 points]"));
    EXPECT_EQ(c.charpoints, 100 - 155);
    // The two answers buy the package and accept it, so the focus comes without a question.
    EXPECT_EQ(c.focus, focuscode::Time);
    EXPECT_TRUE(c.concerntime);
}

TEST(ClassPackages, AMultiClassRangerChoosesAlternateSpellsOnceBought) {
    Character c = newcomer(Elf, RangerThief);
    c.charpoints = -80;
    c.usespellsmagic = true;
    // An "@" answer throws Hang when its entry is not on the screen. The run therefore gets past
    // "@Alternate Spells" only if that entry is there once the priest spells are bought.
    run(classpackages, c, {"2", "n", "@Done", "@Priest Spells for", "@Alternate Spells", "@Done", "1", "57", "y"});
    EXPECT_TRUE(c.allranger);
    // The standard Ranger package grants this sphere, but the alternate choice must not.
    EXPECT_FALSE(c.plantranger);
}

// The first review refused, or none.
Character firstofeverything(Character c, bool refusefirst) {
    // The player keeps a reference to the counter, which therefore has to outlive the call below.
    // Reviews count from 1, so a 0 refuses none.
    Rig rig;
    int reviews = 0;
    firstofeverything(rig, reviews, refusefirst ? 1 : 0);
    classpackages(c, rig.ask);
    // Makes sure that the comparison means something: the refused run needs a second review after
    // the first, the other at least one.
    EXPECT_GT(reviews, refusefirst ? 1 : 0);
    return c;
}

TEST(ClassPackages, ARefusedScreenStartsAgainFromWhereItBegan) {
    std::vector<Character> characters;
    for (const classcode charclass : every<classcode>) {
        // DualClass is covered by the careers below, which need a list of classes and levels.
        if (!oneof(charclass, {DualClass, Undead})) characters.push_back(newcomer(Human, charclass));
    }
    characters.push_back(makedualclass({{Cleric, 3}, {Fighter, 5}, {Thief, 30}}));
    characters.push_back(makedualclass({{Monk, 3}, {Ranger, 9}, {Invoker, 20}, {Gypsy, 30}}));
    characters.push_back(makedualclass({{Psionicist, 2}, {SolamnicKnight, 5}, {Cleric, 30}}));
    const std::pair<std::string_view, void (*)(Character&)> campaigns[] = {
        {"", [](Character&) {}},
        {" on Krynn", [](Character& c) { c.milieu = milieucode::Dragonlance; }},
        {" with named sects", [](Character& c) { c.namedsects = true; }},
    };
    for (const auto& [setting, change] : campaigns) {
        // Each character is copied, so the change for one campaign does not reach the next.
        for (Character c : characters) {
            change(c);
            SCOPED_TRACE(concat(classtext(c), setting));
            // The player's answers depend on the screen alone, apart from the one refusal. The
            // same menus thus lead to the same picks, and a flag, slot or point left over from the
            // refused round makes the two characters differ.
            EXPECT_TRUE(firstofeverything(c, true) == firstofeverything(c, false));
        }
    }
}

TEST(RefereePoints, ManyDisadvantagesMustBeInsistedOn) {
    Character c = newcomer(Human, Cleric);
    // Here "y" gives the amount up and "n" keeps it: 30 is asked for again, and 21 stands.
    run(priestdisadvantages, c, {"51", "x", "30", "y", "21", "n"});
    // 22 is more than the 21 points just gained, while 20 leaves 1.
    run(priestadvantages, c, {"22", "20"});
    EXPECT_EQ(c.priestdisadv, 21);
    EXPECT_EQ(c.priestadv, 20);
    EXPECT_EQ(c.charpoints, 1);
    EXPECT_EQ(run(priestadvantages, c, {}) + run(wizarddisadvantages, c, {}), "");
}

TEST(SchoolMenus, AMagicianNeedsOneSchoolAndRandomAnswersStopAtEight) {
    Character c = newcomer(Human, Magician);
    c.charpoints = 12;
    // Five answers buy two schools: the "0" does not end the menu before the first, and the
    // repeated 16 is not charged twice. At 5 points each, 12 leaves 2, and the phase ends without
    // a further answer.
    run(buyschools, c, {"0", "16", "16", "x", "2"});
    EXPECT_TRUE(c.songschool && c.alterationschool);
    EXPECT_EQ(c.charpoints, 2);

    c.charpoints = 100;
    run(buyschools, c, {"??"});
    EXPECT_EQ(c.charpoints, 100 - 7 * 5);
}

TEST(SchoolMenus, BorrowedSchoolsAndSpheresComeWithAdvice) {
    Character c = newcomer(Human, Conjuror);
    c.priestlywizard = c.concerncrafts = true;
    EXPECT_THAT(run(priestspeciality, c, {"11", "28"}), HasSubstr("21. Summoning (good choice)"));
    EXPECT_TRUE(c.weatherpriestmajor);
    EXPECT_FALSE(c.earthpriest);

    EXPECT_THAT(run(wizardschool, c, {"10", "9"}), HasSubstr("Artifice is a good choice."));
    EXPECT_TRUE(c.alchemyschool);
    // The advice is shown but not enforced: another school is taken, and the recommended one stays
    // unset.
    EXPECT_FALSE(c.artificeschool);
}

Character gifted(racecode race, classcode charclass) {
    Character c = newcomer(race, charclass);
    // newcomer leaves these at 0, as scores not split yet, so they are filled in for the kit menu.
    for (const auto half : subabilityscore) c.*half = 14;
    c.strength = c.intelligence = c.wisdom = 14;
    return c;
}

std::string kitsoffered(Character c) {
    // The answer serves to leave the menu. The kit it picks goes to the local copy and is not
    // looked at.
    Rig rig{"1"};
    choosekit(c, rig.ask);
    std::string kits;
    for (const std::string_view name : kitnames) {
        // A name counts where it follows an entry number. The result keeps the order of kitnames,
        // not that of the screen, so the expected lists do not depend on the layout.
        if (!entrynumber(rig.screens[0], name).empty()) kits += concat(name, ';');
    }
    return kits;
}

TEST(Kits, FollowClassRaceEraAndDomain) {
    EXPECT_EQ(kitsoffered(gifted(Human, Monk)),
              "Acrobat;Animal Master;Diplomat;Mystic;Noble;Outlaw;Peasant Hero;Pugilist;Scholar;Spy;");
    EXPECT_EQ(kitsoffered(gifted(Wemic, Shaman)), "Animal Master;Gladiator;Mystic;Savage;Scout;");
    EXPECT_THAT(kitsoffered(gifted(Campaign1, Fighter)),
                testing::AllOf(HasSubstr("Rider"), Not(HasSubstr("Cavalier"))));

    Character c = gifted(Human, Fighter);
    c.domain = domaincode::Odiare;
    EXPECT_EQ(kitsoffered(c), "Acrobat;Pugilist;");
    // A new character, so that the limits of the domain above do not mix with those of the era.
    c = makecharacter(Human, Fighter);
    c.milieu = milieucode::StoneAge;
    EXPECT_EQ(kitsoffered(c), "Animal Master;Barbarian;Savage;");
}

TEST(Kits, TheSixteenthEntryStartsTheSecondColumn) {
    Character c = gifted(Human, Fighter);
    Rig rig{"x", "40", "16"};
    choosekit(c, rig.ask);
    // Fifteen entries fill the first column, and the next one opens the second at column 41.
    EXPECT_EQ(rig.screens[0].at(41, 6), "16. Pugilist");
    EXPECT_EQ(c.kit, kitnum::Pugilist);
    EXPECT_TRUE(c.kitflag[kitnum::Pugilist]);
}

// The bonus follows the kit menu, whose prompt stands on row 23, and keeps the header and its own prompt on the screen
// whether the kit was typed or drawn.
TEST(NonAdventurerBonus, KeepsTheHeaderAndThePromptOnTheScreen) {
    // High knowledge adds a line and 20 points to the total, so the text below the header is three
    // rows long in one case and two in the other.
    const struct {
        std::string kit;
        int knowledge;
        std::vector<std::string> lines;
    } cases[] = {
        {"1",
         25,
         {"You get an additional 20 points for your non-adventuring status.",
          "Your high knowledge provides an additional 20 points.", "This is 40 points total."}},
        {"???", 1, {"You get an additional 20 points for your non-adventuring status.", "This is 20 points total."}},
    };
    for (const auto& [kit, knowledge, lines] : cases) {
        SCOPED_TRACE(kit);
        // The tallest header: a player's name, and both the domain and the faction.
        Character c = gifted(Human, NonAdventurer);
        c.npcgrade = gradecode::Master;
        c.knowledge = knowledge;
        c.playername = "Robin";
        c.ravenloftnatives = true;
        c.milieu = milieucode::Planescape;
        // Both phases share this rig, since the bonus has to start from the screen that the kit
        // menu leaves behind. The empty answer is for its "Enter" prompt.
        Rig rig{kit, ""};
        choosekit(c, rig.ask);
        nonadventurerbonus(c, rig.ask);

        const Picture& screen = rig.screens.back();
        EXPECT_EQ(screen.row(1), "Representing Robin");
        EXPECT_EQ(screen.row(5), "Faction: -");
        for (int row = 6; const std::string& line : lines) EXPECT_EQ(screen.row(row++), line);
        // The header ends on row 5, so the advice stands on row 9 after three lines and on row 8
        // after two.
        EXPECT_EQ(screen.row(6 + std::ssize(lines)),
                  "You probably want to divide these between weapon and non-weapon proficiencies.");
        EXPECT_EQ(screen.prompt, "Press \"Enter\" to continue....");
        EXPECT_TRUE(rig.console.overruns.empty());
    }
}

}  // namespace
}  // namespace stargen::test
