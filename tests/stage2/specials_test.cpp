/*
 * Runs the choosers for specials, traits and restrictions against scripted answers, then checks
 * the screens they drew and the state they left behind. A test builds a Character, gives a Rig its
 * answers or a player function, and calls a chooser with rig.ask. The chooser changes the
 * Character, and the ones that take a Purchase record picks there, while the Rig keeps each screen
 * for later checks. The answers or the player must be in place before the chooser is called. Other
 * tests skip the screens and query the list of offers directly.
 */
#include <regex>

#include "stage2/specials/choosers.h"
#include "stage2/specials/offers.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using namespace stage2;
using enum classcode;
using enum racecode;
using enum specialcode;

// As the class packages see a character: without a race.
Character inclassphase(classcode charclass, int points) {
    Character c = makecharacter(Human, charclass);
    // The race is cleared only after makecharacter has built the character as a Human, so whatever
    // the builder sets up stays in place.
    c.race = NoRace;
    c.isavenger = charclass == Avenger;
    c.charpoints = points;
    return c;
}

// As the sub-race screens see one: without a class.
Character inracephase(racecode race, int points) {
    Character c = makecharacter(race, Cleric);
    // makecharacter needs a class, so Cleric serves to build the character and its class flags are
    // wiped afterwards.
    reset<ClassFlags>(c);
    c.charpoints = points;
    return c;
}

// 0 for a special that is not on offer.
int priceof(const Character& c, specialcode special, Bought as = Bought::WithClass) {
    const auto offers = offerspecials(c, as);
    const auto found = std::ranges::find(offers, special, &Offer<specialcode>::item);
    return found == offers.end() ? 0 : found->points;
}

// Finds a menu entry by the start of its label and returns its number as an answer to type. The
// label must follow the number's dot and one blank, so Done in the specials menu, drawn as "67.
// Done", has to be asked for as " Done".
std::string numberof(const Picture& screen, const std::string& label) {
    const std::string text = screen.text();
    const std::size_t dot = text.find(". " + label);
    if (dot == text.npos) throw std::runtime_error(label + " is not shown in\n" + text);
    // Numbers fill two places before the dot. For " 1. Active" the two characters are " 1"; stoi
    // skips the blank and the result is "1", without padding.
    return std::to_string(std::stoi(text.substr(dot - 2, 2)));
}

// Answers with the numbers that the screen shows for these labels.
void pick(Rig& rig, std::deque<std::string> labels) {
    // The lambda owns its copy of the labels and uses one per screen. A screen too many makes
    // at(0) throw, so the list also fixes how many questions the player may be asked.
    rig.player = [labels](const Picture& screen) mutable {
        const std::string label = labels.at(0);
        labels.pop_front();
        return numberof(screen, label);
    };
}

TEST(SpecialsCatalogue, EverySpecialHasAPlaceOfItsOwn) {
    for (const Bought as : {Bought::WithClass, Bought::WithRace}) {
        Character c;
        for (const specialcode special : every<specialcode>) {
            // The same character collects the specials one after another, so this check fails if
            // an earlier special has already set the place of this one.
            EXPECT_FALSE(hasspecial(c, special, as)) << specialname(special);
            applyability(c, special, as);
            EXPECT_TRUE(hasspecial(c, special, as)) << specialname(special);
        }
        EXPECT_EQ(c.infravision, as == Bought::WithRace ? 60 : 0);
        EXPECT_EQ(c.classaxebonus, as == Bought::WithClass);
        EXPECT_TRUE(c.exceptionalstrength);
    }
}

// The buyers have 0 points, yet prices of 5 to 15 come back: an offer does not depend on what the
// buyer can afford. A price of 0 in the table means the special is not offered.
TEST(SpecialOffers, PricesFollowTheBuyer) {
    const struct {
        classcode charclass;
        specialcode special;
        int price;
    } cases[] = {
        {Thief, OpenLocks, 10},
        {Fighter, OpenLocks, 15},
        {Ranger, OpenLocks, 0},
        {Avenger, OpenLocks, 0},
        {Bard, ClimbWalls, 5},
        {Magician, ClimbWalls, 10},
        {Fighter, WeaponSpecialization, 5},
        {Paladin, WeaponSpecialization, 10},
        {Thief, WeaponSpecialization, 15},
        {Cleric, WeaponSpecialization, 0},
        {Psionicist, WeaponSpecialization, 0},
        {Psionicist, RangeBoostPrimary, 10},
        {Druid, PassWithoutTrace, 5},
        {Ranger, PassWithoutTrace, 10},
    };
    for (const auto& [charclass, special, price] : cases) {
        EXPECT_EQ(priceof(inclassphase(charclass, 0), special), price) << number(charclass) << specialname(special);
    }
}

TEST(SpecialOffers, AConcernOpensASpecialOnlyWithAFocus) {
    Character c = inclassphase(Cleric, 0);
    c.concernhealing = true;
    EXPECT_EQ(priceof(c, CureDisease), 0);
    c.focus = focuscode::Healing;
    EXPECT_EQ(priceof(c, CureDisease), 10);
    EXPECT_EQ(priceof(c, Backstab), 0);
}

// The first prices are asserted so that the later zeros can only come from ownership. The specials
// are applied as bought with the race but priced as bought with the class, so ownership counts
// across both phases.
TEST(SpecialOffers, WhatIsOwnedIsNotSoldAgain) {
    Character c = inclassphase(Avenger, 0);
    ASSERT_EQ(priceof(c, AimBonus), 10);
    ASSERT_EQ(priceof(c, AvengerIntuition), 5);
    applyability(c, AimBonus, Bought::WithRace);
    applyability(c, AvengerIntuition, Bought::WithRace);
    EXPECT_EQ(priceof(c, AimBonus), 0);
    EXPECT_EQ(priceof(c, AvengerIntuition), 0);
}

TEST(SpecialsChooser, AFullMenuHasThreeColumnsAndEndsWithTheLastOffer) {
    Character c = makecharacter(Aasimar, FighterMagicianThief, {Fighter, Magician, Thief, Psionicist});
    c.spendanything = true;
    c.charpoints = 100;
    EXPECT_EQ(offerspecials(c, Bought::WithRace).back().item, LowPspCostDiscipline);

    Rig rig{"67"};
    Purchase purchase{.as = Bought::WithRace};
    buyspecials(c, rig.ask, purchase);
    // Entry 23 opens the second column, so a column holds 22 entries. Three columns take 66, and
    // Done, number 67, goes one row below the third, at row 67 - 44 = 23.
    EXPECT_THAT(rig.screens[0].row(1), testing::StartsWith(" 1. Active Sense of  [5]   23. "));
    EXPECT_EQ(rig.screens[0].at(56, 23), "67.  Done");
    // The answer 67 is Done and buys nothing, so this text is left from drawing the last offer,
    // cut to 21 characters.
    EXPECT_EQ(c.specialtext, "Low PSP Cost, 1st Dis");
}

// A specialist's saving throw bonus stands in the last column of a full menu. The bonus it brings next and its price
// stay whole; its name gives way, so that the entry ends in column 80 and nothing spills onto the row below.
TEST(SpecialsChooser, ARepeatedPurchaseFitsTheLastColumn) {
    const struct {
        int savebonus;
        std::string shown;
    } cases[] = {{0, "Specialist Savi+1 [5]"}, {9, "Specialist Sav+10 [5]"}};
    for (const auto& [savebonus, shown] : cases) {
        Character c = makecharacter(Human, Illusionist);
        c.specialty = schoolcode::Illusionist;
        c.spendanything = true;
        c.charpoints = 400;
        c.savebonus = savebonus;
        const auto offers = offerspecials(c, Bought::WithRace);
        // Rounds up to whole rows: 66 offers give 68 / 3 = 22, and 67 give 23.
        const int rows = (std::ssize(offers) + 2) / 3;
        ASSERT_GT(offers.size(), 44U);
        Rig rig{"x"};
        Purchase purchase{.as = Bought::WithRace};
        buyspecials(c, rig.ask, purchase);

        // This is the entry's number in the menu, not its screen row. Taking off the two full
        // columns gives the screen row: with 22 rows, entry 50 stands in row 6 of the third
        // column.
        const int row = std::stoi(numberof(rig.screens.at(0), "Specialist Sav"));
        ASSERT_GT(row, 2 * rows);
        EXPECT_EQ(rig.screens.at(0).at(56, row - 2 * rows), concat(row, ". ", shown)) << savebonus;
        // The cell below must still begin with its own number, which it would not if the long
        // entry had run over.
        EXPECT_THAT(rig.screens.at(0).at(56, row - 2 * rows + 1), testing::StartsWith(concat(row + 1, ". ")));
    }
}

TEST(SpecialsChooser, SellsFromAnAlphabeticalMenuAndBarsRivals) {
    Character c = inclassphase(Fighter, 15);
    c.racecopy = Elf;
    Rig rig{"x", "17", "4", "5", "3"};
    Purchase purchase;
    buyspecials(c, rig.ask, purchase);

    expectfile("stage2/expected/fighter_specials.txt", rig.screens[0].text());
    EXPECT_THAT(rig.screens[3].text(), Not(HasSubstr("Followers")));
    // Five answers meet five screens although just two specials are recorded, so an answer that
    // adds no pick brings the menu back.
    EXPECT_EQ(rig.screens.size(), 5U) << "the screen ends with the last point";
    EXPECT_EQ(c.charpoints, 0);
    EXPECT_EQ(purchase.picks.specials, (SpecialSet{FollowersLevel10, FighterHitDie12}));
    EXPECT_TRUE(c.followerslevel10 && c.fighterhd12);
    EXPECT_FALSE(rig.ask.goback);
}

TEST(SpecialsChooser, NeedsPointsAndSomethingToSell) {
    Purchase purchase{.as = Bought::WithRace};
    Character c = inracephase(Bugbear, 4);
    // With 4 points the first call draws nothing and uses no answer, so the single empty answer is
    // left for the notice in the second call.
    Rig rig{""};
    buyspecials(c, rig.ask, purchase);
    EXPECT_TRUE(rig.screens.empty());

    c.charpoints = 30;
    buyspecials(c, rig.ask, purchase);
    EXPECT_THAT(rig.screens.at(0).prompt, HasSubstr("No new specials available right now..."));
}

TEST(SpecialsChooser, DoneIsWithheldWhileTooManyPointsRemain) {
    Character dwarf = inracephase(Dwarf, 15);
    dwarf.dwarfkin = true;
    dwarf.disadvpoints = 5;
    Purchase purchase{.as = Bought::WithRace, .racepoints = 12};
    // This number is one past the last offer, where Done would stand. The Rig gives it before it
    // turns to the player set by pick, so the first screen is answered with a choice that is not
    // shown.
    Rig rig{std::to_string(offerspecials(dwarf, Bought::WithRace).size() + 1)};
    pick(rig, {"Brewing", " Done"});
    buyspecials(dwarf, rig.ask, purchase);
    // The hidden number changed nothing: 15 points are still there on the second screen. Brewing
    // then costs 5, which takes racepoints from 12 to 7, and only after that does Done appear for
    // pick to find.
    EXPECT_EQ(rig.screens[1].prompt, "15 points remain.  Enter your choice: ");
    EXPECT_THAT(rig.screens[1].text(), Not(HasSubstr("Done")));
    EXPECT_TRUE(dwarf.racebrewing);
    EXPECT_EQ(purchase.racepoints, 7);
    EXPECT_TRUE(purchase.picks.specials.empty());
}

TEST(SpecialsChooser, DoneComesOnceNothingShownCanBeBought) {
    Character c = inclassphase(Fighter, 400);
    Rig rig;
    // Buys the first row shown, and leaves when only Done is left.
    rig.player = [](const Picture& screen) {
        std::smatch row;
        // The match holds iterators into this string, so it needs a name and must outlive the
        // calls to str.
        const std::string text = screen.text();
        // An offer has one blank after the dot and Done has two, so this pattern passes over Done
        // and the next one is reached only when no offer is left.
        if (std::regex_search(text, row, std::regex(R"((\d+)\. \S)"))) return row.str(1);
        if (std::regex_search(text, row, std::regex(R"((\d+)\.  Done)"))) return row.str(1);
        throw std::runtime_error("no way on from\n" + text);
    };
    Purchase purchase;
    buyspecials(c, rig.ask, purchase);
    EXPECT_GT(c.charpoints, 70);
    EXPECT_THAT(rig.screens.back().prompt, HasSubstr("\" when done): "));
}

TEST(SpecialsChooser, RandomAnswersComeThroughWithMorePointsThanWares) {
    for (const classcode charclass : {Fighter, Ranger, Abjurer, Psionicist, NonAdventurer}) {
        for (const std::string answer : {"?", "??"}) {
            Character c = inclassphase(charclass, 400);
            Rig rig(number(charclass));
            // A "?" does not repeat a purchase, so "??" has to spend an Abjurer's last points.
            rig.player = [&, asked = 0](const Picture&) mutable { return ++asked < 60 ? answer : "??"; };
            Purchase purchase;
            buyspecials(c, rig.ask, purchase);
            for (const specialcode special : every<specialcode>) {
                if (!purchase.picks.specials.has(special)) continue;
                // Taking away the rivals of a pick must leave the set as it was, so no two picks
                // bar each other.
                EXPECT_EQ(purchase.picks.specials - barredby(special), purchase.picks.specials) << specialname(special);
            }
            EXPECT_LT(c.charpoints, 400);
        }
    }
}

TEST(SpecialsChooser, APrerequisiteBringsItsRowsOut) {
    Character c = inclassphase(Psionicist, 30);
    Rig rig;
    // The second label is looked up on the screen drawn after Contact is bought, so numberof
    // throws if that purchase does not bring the row out.
    pick(rig, {"Contact [5]", "Know More Attack", " Done"});
    Purchase purchase;
    buyspecials(c, rig.ask, purchase);
    EXPECT_THAT(rig.screens[0].text(), Not(HasSubstr("Know More")));
    EXPECT_TRUE(c.specialtaken[11] && c.specialtaken[12]);
}

TEST(SpecialsChooser, StepsAreCountedByTheBookAndInAFreeBuild) {
    for (const bool freebuild : {false, true}) {
        Character c = inclassphase(NonAdventurer, 15);
        c.racecopy = Ogre;
        c.spendanything = freebuild;
        Rig rig;
        // Each label names the next step, so THACO 18 has to be on show once 19 is bought. Three
        // purchases at 5 use up the 15 points and end the screen, which is why no Done is listed.
        pick(rig, {"Base THACO 19 [5]", "Base THACO 18 [5]", "Minor Priest, Level 1 [5]"});
        Purchase purchase{.as = freebuild ? Bought::WithRace : Bought::WithClass};
        buyspecials(c, rig.ask, purchase);
        EXPECT_EQ(phaselabel(c, BaseThaco), "Base THACO 18");
        EXPECT_EQ(c.minorpriestlevel, 1);
        EXPECT_TRUE(c.isminorpriest);
    }
}

TEST(SpecialsChooser, OnlyAFreeBuildGoesBack) {
    Character c = inclassphase(Fighter, 15);
    c.spendanything = true;
    Purchase purchase;
    // One answer for each chooser: three screens in all mean that each of them leaves at its first
    // "x".
    Rig rig{"x", "x", "x"};
    buyspecials(c, rig.ask, purchase);
    buytraits(c, rig.ask);
    choosehandicaps(c, rig.ask, purchase);
    EXPECT_TRUE(rig.ask.goback);
    EXPECT_EQ(rig.screens.size(), 3U);
}

TEST(TraitsChooser, MarksGoodChoicesAndSellsEachTraitOnce) {
    Character c = makecharacter(Dwarf, Fighter);
    c.dwarfkin = c.wildtalenttrait = true;
    c.kit = kitnum::Barbarian;
    c.kitflag[c.kit] = true;
    c.charpoints = 12;
    // The number 15 is entered twice, but the points spent cover two traits only, 5 + 4 = 9, so
    // the repeat costs nothing.
    Rig rig{"15", "15", "2"};
    buytraits(c, rig.ask);

    expectfile("stage2/expected/dwarf_traits.txt", rig.screens[0].text());
    EXPECT_TRUE(hastrait(c, traitcode::InherentImmunityToPoison) && hastrait(c, traitcode::Allure));
    EXPECT_EQ(c.charpoints, 12 - 5 - 4) << "three points end the screen";
}

TEST(RestrictionsChooser, EarnsPointsAndBarsRivals) {
    Character c = inclassphase(Fighter, 15);
    Rig rig{"2", "1", "2", "13"};
    Purchase purchase;
    choosehandicaps(c, rig.ask, purchase);

    expectfile("stage2/expected/fighter_restrictions.txt", rig.screens[0].text());
    EXPECT_THAT(rig.screens[1].text(), Not(HasSubstr("Armor")));
    // One restriction raises the points from 15 to 30. The later answers 1 and 2 earn nothing
    // more, as the list of restrictions held confirms.
    EXPECT_EQ(c.charpoints, 30);
    EXPECT_EQ(restrictionsheld(c), std::vector{handicapcode::NoArmor});
    EXPECT_EQ(purchase.picks.restrictions, RestrictionSet{handicapcode::NoArmor});
}

TEST(RestrictionsChooser, ASpecialistGivesUpAnySchoolButHisOwn) {
    Character c = inclassphase(Abjurer, 0);
    c.specialty = schoolcode::Abjurer;
    c.abjurationschool = c.necromancyschool = true;
    Rig rig;
    // "Done!" is asked for without a leading blank here, because this menu puts one blank after
    // the dot where the specials menu puts two.
    pick(rig, {"No Necromancy [5]", "Done!"});
    Purchase purchase;
    choosehandicaps(c, rig.ask, purchase);
    EXPECT_THAT(rig.screens[0].text(), Not(testing::AnyOf(HasSubstr("Abjurations"), HasSubstr("Illusions"))));
    EXPECT_TRUE(c.nonecromancy);
    // Giving up a school sets the restriction and also takes away the school he had, so both flags
    // are checked.
    EXPECT_FALSE(c.necromancyschool);
}

}  // namespace
}  // namespace stargen::test
