/*
 * Plays the weapon phase from the group menu through single weapons, designations, fighting styles
 * and shields to the summary, and checks prices, offers, screen layout and the points left. Most
 * tests build a character with withpoints, feed a script through play and call chooseweapons; an
 * answer such as "@Club" picks an entry by its name, and declineall deals with the questions after
 * the script. In these scripts 41 leaves the group menu, 0 the weapon menu, and 4 declines a
 * designation. Screen numbers follow from the script, so changing one means counting again.
 */
#include "core/rules/specials.h"
#include "core/rules/weapon_bonuses.h"
#include "core/screens/phase.h"
#include "stage3/weapons/prices.h"
#include "stage3/weapons/weapon_phase.h"
#include "tests/stage3/menu_player.h"
#include "tests/support/characters.h"

namespace stargen::test {
namespace {

using enum classcode;
using enum weaponcode;
using stage3::chooseweapons;
using testing::StartsWith;

// With Knowledge 12 a warrior is granted 8 + 3 points on top of these.
Character withpoints(classcode charclass, int points, int level = 1) {
    Character c = makecharacter(racecode::Human, charclass);
    c.charpoints = points;
    // The experience is far more than needed, so the class maxima below decide the level; they are
    // set alike to let one parameter serve every class group.
    c.levelxp[1] = 9'000'000;
    c.fightermax = c.priestmax = c.roguemax = c.wizardmax = level;
    return c;
}

TEST(WeaponPhase, PricesFollowClassAndSect) {
    const struct {
        classcode charclass;
        std::vector<Flag> flags;
        weaponcode weapon;
        // An empty price means that the weapon may not be bought at all, which is not the same as
        // a price of 0.
        std::optional<int> price;
    } cases[] = {
        {Fighter, {}, Halberd, 2},
        {Crusader, {}, Halberd, 3},
        {NonAdventurer, {}, Halberd, 3},
        {Thief, {}, Halberd, 4},
        {Thief, {&Character::iswizard}, Rapier, 3},
        {Bard, {}, Halberd, 3},
        {Magician, {}, Dagger, 3},
        {Magician, {}, MorningStar, 5},
        {Magician, {}, Halberd, 6},
        {Cleric, {}, Club, 3},
        {Cleric, {}, Katana, {}},
        {Cleric, {&Character::weaponallowance}, Katana, 4},
        {Cleric, {&Character::weaponallowance}, LongBow, {}},
        {Cleric, {&Character::concernmetalworking}, Staff, {}},
        {Cleric, {&Character::concernmetalworking}, Club, 3},
        {Cleric, {&Character::concernvengeance, &Character::raceswordbonus}, Dagger, 3},
        {Cleric, {&Character::raceswordbonus}, Dagger, 4},
        {Druid, {}, Scimitar, 4},
        {Druid, {}, LongSword, {}},
        {Druid, {&Character::concernwar}, LongSword, 3},
    };
    for (const auto& row : cases) {
        Character c = makecharacter(racecode::Human, row.charclass);
        for (const Flag flag : row.flags) c.*flag = true;
        EXPECT_EQ(stage3::weaponprices(c)[row.weapon], row.price)
            << c.classname[row.charclass].view() << weaponname(row.weapon);
    }
}

TEST(WeaponPhase, AFighterBuysAGroupAWeaponAndEveryTierOfMastery) {
    Character c = withpoints(Fighter, 20, 14);
    c.weaponspecability = c.racebowbonus = true;
    Rig rig;
    // Group 22 is the swords; the Long Bow is then bought singly. The 3 leads to specialization in
    // the Long Sword, three times "Y" climbs to grand mastery, and the 5 further on is the
    // Two-Weapon style.
    play(rig, {"", "", "22", "41", "@Long Bow", "0", "3", "@Long Sword", "Y", "Y", "Y", "N", "N", "5", "N", "Y"});
    chooseweapons(c, rig.ask);

    EXPECT_EQ(rig.screens[2].at(1, 5), "* 5. All Bows [6]                        26.   All Oriental Swords [4]");
    EXPECT_EQ(rig.screens[2].row(22), "You bought a (*) bonus with: bows; ");
    // Buying the swords removes the sword groups from the next group menu and the Long Sword from
    // the weapon menu, so nothing can be paid for twice.
    EXPECT_THAT(rig.screens[3].text(), Not(HasSubstr("Swords")));
    EXPECT_THAT(rig.screens[4].text(), Not(HasSubstr("Long Sword")));
    EXPECT_THAT(rig.screens[4].text(), HasSubstr(". *Long Bow [2]"));
    EXPECT_THAT(rig.screens.back().text(), HasSubstr("Long Sword (grand master)"));
    // Of 20 + 11 = 31 points, 6 go to the group, 2 to the Long Bow, 2 to the specialization, 4 to
    // each of three steps of mastery and 3 to the style, which leaves 6.
    EXPECT_EQ(c.charpoints, 31 - 6 - 2 - 2 - 3 * 4 - 3);
    EXPECT_TRUE(c.allswords && c.groupbows && c.weaponprof[Rapier] && c.weaponnoshield);
    EXPECT_FALSE(c.weaponprof[Katana]) << "not in this era";
}

TEST(WeaponPhase, TheEraAndTheKitDecideTheGroupsOnOffer) {
    using enum milieucode;
    const struct {
        milieucode milieu;
        bool sharpshooter;
        std::vector<std::string> shown, hidden;
    } cases[] = {
        {StoneAge, false, {"Club ["}, {"All "}},
        {EarlyModern, false, {"33. All Firearms", "37.   All Snaplocks"}, {"38.", "All Lances"}},
        {VictorianEra,
         true,
         {" 5. All Bows", "10. All Crossbows", "21.    All Javelins", "40."},
         {"All Axes", "All Swords", "32."}},
    };
    for (const auto& row : cases) {
        Character c = withpoints(Fighter, 0);
        c.milieu = row.milieu;
        c.kitflag[kitnum::Sharpshooter] = row.sharpshooter;
        // "x" leaves the group menu, and then the phase.
        Rig rig{"", "", "x", "x"};
        chooseweapons(c, rig.ask);
        for (const std::string& text : row.shown) EXPECT_THAT(rig.screens[2].text(), HasSubstr(text));
        for (const std::string& text : row.hidden) EXPECT_THAT(rig.screens[2].text(), Not(HasSubstr(text)));
    }
}

TEST(WeaponPhase, TheClubsMacesAndFlailsBarTheMorningStarAndTheHoopak) {
    Character c = withpoints(Fighter, 0);
    c.milieu = milieucode::Dragonlance;
    Rig rig;
    play(rig, {"", "", "6", "41", "0", "4"}, declineall);
    chooseweapons(c, rig.ask);
    EXPECT_THAT(rig.screens[3].text(), Not(HasSubstr("   All Maces"))) << "one group of each family";
    // The group bought as number 6 takes these weapons off the menu for different reasons: the
    // Club because the character now has it, the Morning Star and the Hoopak although the group
    // does not grant them, as the last check shows.
    EXPECT_THAT(rig.screens[4].text(), Not(AnyOf(HasSubstr("Morning Star"), HasSubstr("Hoopak"), HasSubstr("Club"))));
    EXPECT_THAT(rig.screens[4].text(), HasSubstr("War Hammer [2]"));
    EXPECT_TRUE(c.weaponprof[FootmansFlail] && c.weaponprof[Staff]);
    EXPECT_FALSE(c.weaponprof[MorningStar] || c.weaponprof[Hoopak] || c.weaponprof[MartialArts]);
}

TEST(WeaponPhase, AWarriorKeepsItsFreeUnarmedStylesWhicheverWayItDesignates) {
    using enum milieucode;
    // Straight to the designations and declining them, through the specialization screen, or out of points
    // after two groups.
    const Script notinterested{"", "", "41", "0", "4"}, specializing{"", "", "41", "0", "3", "0"},
        twogroups{"", "", "2", "7", "0", "4"};
    const struct {
        milieucode milieu;
        const Script& script;
        bool weaponmaster, martialarts;
    } cases[] = {
        {LateMedieval, notinterested, false, false}, {LateMedieval, specializing, false, false},
        {LateMedieval, twogroups, false, false},     {Oriental, notinterested, false, true},
        {Oriental, specializing, false, true},       {LateMedieval, notinterested, true, false},
    };
    for (const auto& row : cases) {
        Character c = withpoints(Fighter, 0);
        c.milieu = row.milieu;
        c.weaponspecability = true;
        c.kitflag[kitnum::Weaponmaster] = row.weaponmaster;
        Rig rig;
        // A weaponmaster is asked one more question before the others, so its script needs an
        // answer in front.
        play(rig, (row.weaponmaster ? Script{"1"} : Script{}) + row.script, declineall);
        chooseweapons(c, rig.ask);
        const std::string at = concat(number(row.milieu), " after ", row.script[2], ", ", row.script.back());
        // Proves that the script really came to the designations; otherwise the checks of the free
        // styles could pass or fail on a route that was not meant.
        EXPECT_THAT(rig.transcript(), HasSubstr("You may designate...")) << at;
        EXPECT_EQ(c.weaponprof[Boxing], !row.weaponmaster) << at;
        EXPECT_EQ(c.weaponprof[Wrestling], !row.weaponmaster) << at;
        EXPECT_EQ(c.weaponprof[MartialArts], row.martialarts) << at;
    }
}

TEST(WeaponPhase, MasteryNeedsTheLevelAndThePoints) {
    Character dual = makedualclass({{Fighter, 5}, {Thief, 30}});
    dual.charpoints = 0;
    const std::tuple<Character, bool> cases[] = {
        {withpoints(Ranger, 3, 7), true},
        {withpoints(Ranger, 2, 7), false},
        {withpoints(Ranger, 30, 6), false},
        {dual, false},  // has 7 points left, and mastery would cost 8
    };
    // Bound by value, since the phase changes the character and the table is const.
    for (auto [c, offered] : cases) {
        c.weaponspecability = true;
        Rig rig;
        play(rig, {"", "", "41", "@Club", "0", "3", "@Club"}, declineall);
        chooseweapons(c, rig.ask);
        EXPECT_TRUE(c.weaponspecialized[Club]);
        EXPECT_EQ(contains(rig.transcript(), "purchase mastery"), offered);
    }
}

TEST(WeaponPhase, ARangerStopsAtTheCapOfItsLevel) {
    Character c = withpoints(Ranger, 50);
    Rig rig;
    // The purchases begin on screen 3 with 50 + 11 = 61 points. Keys 1 to 5 buy five weapons on
    // screens 3 to 7, and screen 8 is the designation although many points are left, so the level
    // and not the money ends the buying.
    play(rig, {"", "", "41", "1", "2", "3", "4", "5", "4"}, declineall);
    chooseweapons(c, rig.ask);
    EXPECT_EQ(rig.screens[4].prompt, "59 points remain.  Choose your proficiencies: ");
    EXPECT_EQ(rig.screens[5].prompt, "57 points remain.  Choose your proficiencies (\"0\" to exit): ");
    EXPECT_EQ(rig.screens[8].row(1), "You may designate...");
}

TEST(WeaponPhase, ASharpshooterKeepsPointsForMissiles) {
    Character c = withpoints(Thief, 3);
    c.kitflag[kitnum::Sharpshooter] = true;
    Rig rig;
    // The Club may cost no more than 3 of the 9 points, because 6 must remain. The 4 on screen 4
    // tries to decline the designation and is refused, so the same screen comes again and the 1
    // answers it.
    play(rig, {"", "", "@Club", "0", "4", "1", "0", "0", ""}, declineall);
    chooseweapons(c, rig.ask);
    EXPECT_THAT(rig.screens[2].text(), Not(HasSubstr("Halberd"))) << "4 of 9 points would leave fewer than 6";
    EXPECT_THAT(rig.screens[3].text(), Not(HasSubstr("Dagger")));
    EXPECT_EQ(rig.screens[5].text(), rig.screens[4].text()) << "it may not decline a designation";
    EXPECT_TRUE(c.fightingstyle[stylecode::MissileStyle]);
    EXPECT_EQ(c.charpoints, 3);
}

TEST(WeaponPhase, StylesAndShieldsArePricedByClass) {
    const struct {
        classcode charclass;
        racecode race;
        // Warriors see the group menu and need the 41 to leave it; the thief and the magician go
        // straight to single weapons.
        Script opening;
        std::vector<std::string> shown, hidden;
    } cases[] = {
        {Ranger, racecode::Human, {"", "", "41", "0", "4"}, {" 5. Two-Weapon [2]", " 8. Horse-Archery [2]"}, {}},
        {Fighter,
         racecode::Centaur,
         {"", "", "41", "0", "4"},
         {" 5. Two-Weapon [3]", "shield proficiency (costs 2"},
         {"Horse-Archery"}},
        {Thief,
         racecode::Human,
         {"", "", "0", "4"},
         {" 2. One-Handed-Plus [5]", " 5. Two-Weapon [4]", " 6. Two-Weapon-Plus [6]", "shield proficiency (costs 6"},
         {"Weapon-&-Shield", "Two-Handed"}},
        {Magician, racecode::Human, {"", "", "0", "4"}, {" 4. Two-Handed [3]"}, {"Two-Weapon", "proficiency (costs"}},
        {FighterMagician,
         racecode::Human,
         {"", "", "41", "0", "4"},
         {"not cast magician spells while wearing", "not cast magician spells while carrying"},
         {}},
    };
    for (const auto& row : cases) {
        Character c = row.charclass == FighterMagician ? makecharacter(row.race, row.charclass, {Fighter, Magician})
                                                       : makecharacter(row.race, row.charclass);
        c.charpoints = 20;
        Rig rig;
        play(rig, row.opening, declineall);
        chooseweapons(c, rig.ask);
        std::string seen;
        for (const Picture& screen : rig.screens) {
            // Only the style menus, the shield questions and the weapon menus with an exit are
            // gathered, so a hidden text is looked for where it would be offered and not in the
            // summary or the introduction.
            if (contains(screen.text(), "Fighting Style") || contains(screen.text(), "proficiency (costs") ||
                contains(screen.prompt, "(\"0\" to exit): ")) {
                seen += screen.text();
            }
        }
        for (const std::string& text : row.shown) EXPECT_THAT(seen, HasSubstr(text)) << number(row.charclass);
        for (const std::string& text : row.hidden) EXPECT_THAT(seen, Not(HasSubstr(text))) << number(row.charclass);
    }
}

TEST(WeaponPhase, NoAndGoingBackLeaveNothingBehind) {
    for (const classcode charclass : {Thief, NonAdventurer}) {
        Character start = withpoints(charclass, 10);
        applyability(start, specialcode::UnarmedCombatSpecialist);
        const Script opening = charclass == Thief ? Script{"", ""} : Script{""};
        // Runs the phase from a fresh copy of the same character, so the results differ only by
        // the detour given in before. The closing "0" and "4" buy and designate nothing.
        const auto resultof = [&](const Script& before) {
            Character c = start;
            Rig rig;
            play(rig, opening + before + Script{"0", "4"}, declineall);
            redoable(c, rig.ask, chooseweapons);
            return c;
        };
        const Character plain = resultof({});
        // A thief is granted 6 points on top of its 10, a non-adventurer none.
        EXPECT_EQ(plain.charpoints, charclass == Thief ? 16 : 10);
        // The "N" to the summary leads back to the weapon menu, where the closing "0" and "4" fit
        // at once. The comparison covers the whole character, so a purchase, a style or a point
        // that was not undone shows up.
        EXPECT_TRUE(resultof({"@Short Bow", "0", "1", "1", "N", "N", "N", "x", "N"}) == plain);
        // An "x" starts the phase over, introduction included, which is why the opening has to be
        // given a second time.
        EXPECT_TRUE(resultof(Script{"@Short Bow", "x", "1"} + opening) == plain);
    }
}

TEST(WeaponPhase, AnXAtTheStyleMenuLeavesOnlyThatMenu) {
    Character c = withpoints(Fighter, 0);
    Rig rig;
    play(rig, {"", "", "41", "@Club", "0", "4", "N", "N", "x"}, declineall);
    chooseweapons(c, rig.ask);
    // Guards the access to the last screen but one, which needs two screens to exist.
    ASSERT_GE(rig.screens.size(), 2U);
    EXPECT_THAT(rig.screens.end()[-2].text(), HasSubstr(". Two-Weapon ["));
    EXPECT_THAT(rig.screens.back().prompt, HasSubstr("Okay? (Y/N) "));
    EXPECT_FALSE(rig.ask.goback);
    EXPECT_TRUE(c.weaponprof[Club]);
    EXPECT_EQ(c.charpoints, 11 - 2);
}

TEST(WeaponPhase, AQuestionMarkAnswersOnlyTheMenuItWasTypedAt) {
    Character c = withpoints(Fighter, 0);
    Rig rig;
    // The random answer has to land on the exit, number 41, for no points are spent. Were it to
    // carry on into the weapon menu, the typed "0" would not be what ends the buying.
    rig.dice.loaded = {40};
    play(rig, {"", "", "?", "0", "4"}, declineall);
    chooseweapons(c, rig.ask);
    EXPECT_EQ(c.charpoints, 11);
}

TEST(WeaponPhase, ADualClassCharacterBuysAsTheClassesReachedAndKeepsThemAll) {
    Character c = makedualclass({{Magician, 4}, {Thief, 3}, {Fighter, 30}});
    // Level 6 is the second level as a thief, after four as a magician, so the fighter has not
    // been reached. The 6 points are a thief's grant, not a warrior's 11, and yet the fighter flag
    // must still be set when the phase is over.
    c.level = 6;
    c.weaponlesswizard = true;
    Rig rig{"", ""};
    chooseweapons(c, rig.ask);
    EXPECT_THAT(rig.screens[1].text(), HasSubstr("  However, you may not choose any."));
    EXPECT_EQ(c.charpoints, 6);
    EXPECT_TRUE(c.iswizard && c.isthief && c.isfighter);
}

TEST(WeaponPhase, LongMenusTakeFourColumnsAndAWeaponmasterSeesOneKind) {
    Character c = withpoints(Fighter, 0);
    c.milieu = milieucode::Planescape;
    c.race = racecode::Kender;
    c.kitflag[kitnum::Weaponmaster] = true;
    // The three passes share this script and each ends with an "x": the first on screen 5, the
    // second on screen 10, the third at its first question. Each works on a copy, so the kind
    // chosen in one pass does not reach the next.
    Rig rig{"4", "9", "", "", "0", "x", "3", "", "", "0", "x", "x"};
    for (int pass = 0; pass < 3; ++pass) {
        Character copy = c;
        chooseweapons(copy, rig.ask);
        EXPECT_TRUE(rig.ask.goback);
    }
    // Keys 1, 19, 37 and 55 side by side mean 18 rows to a column. A name too long for its column
    // is cut and its price kept, as with "Military Dar[2]" below.
    EXPECT_EQ(rig.screens[5].row(1), " 1.  Arquebus [2]   19.  Guisarme [2]   37.  Machete [2]    55.  Spear [2]");
    EXPECT_THAT(rig.screens[5].text(), HasSubstr(".  Military Dar[2]"));
    EXPECT_EQ(rig.screens[5].row(22), "You have your hoopak already.  ");
    EXPECT_THAT(rig.screens[10].text(), HasSubstr("Long Sword [2]"));
    EXPECT_THAT(rig.screens[10].text(), Not(HasSubstr("Club")));
}

// A Kender with a bonus of every kind has the longest note: it takes three rows, and the prompt the last one.
TEST(WeaponPhase, TheBonusNoteBreaksAtTheEdgeOfTheScreen) {
    Character c = withpoints(Fighter, 0);
    c.race = racecode::Kender;
    // The row for a kind holds a pointer to the member with its class bonus, so a kind added to
    // the enumeration is switched on here too and lengthens the note.
    for (const bonuscode kind : every<bonuscode>) c.*bonusrow(kind).fromclass = true;
    Rig rig;
    play(rig, {"", "", "41", "0", "4"}, declineall);
    chooseweapons(c, rig.ask);

    const struct {
        int screen;
        std::string firstrow, prompt;
    } cases[] = {
        {2, "* 1. All Axes, Picks, Hammers [6]", "11 points remain, fighter.  Choose your proficiencies: "},
        {3, " 1. ", "11 points remain.  Choose your proficiencies: "},
    };
    for (const auto& row : cases) {
        const Picture& menu = rig.screens.at(row.screen);
        EXPECT_THAT(menu.row(1), StartsWith(row.firstrow));
        // This row is 72 characters long; "crossbows; " would bring it to 83, past the 80 of the
        // screen. The next row stops at 77 for the same reason, before "spears; ".
        EXPECT_EQ(menu.row(22), "You have your hoopak already.  You bought a (*) bonus with: axes; bows; ");
        EXPECT_EQ(menu.row(23), "crossbows; daggers; darts; javelins; longswords; maces; shortswords; slings; ");
        EXPECT_EQ(menu.row(24), "spears; swords; tridents; warhammers; ");
        EXPECT_EQ(menu.rows.size(), 25U);
        EXPECT_EQ(menu.prompt, row.prompt);
    }
}

// An entry of the summary that would run past the edge of the screen starts the next row, indented as the rows after
// a long entry are; the longest one, a sharpshooter's weapon of choice with both bonuses, also breaks before its last
// tag.
TEST(WeaponPhase, TheSummaryBreaksAtTheEdgeOfTheScreen) {
    // The axes take 24 characters and the crossbow's entry 66 more, so it starts a row of its own.
    // Indented, that row is 68 long up to the race bonus, and the 14 of " (class bonus)" would
    // make it 82.
    const struct {
        bool classbonus;
        std::vector<std::string> rows;
    } cases[] = {
        {false,
         {"Hand Axe;  Battle Axe;  ", "  Heavy Crossbow (choice) (expert) (sharpshooter bonus) (race bonus)", "  "}},
        {true,
         {"Hand Axe;  Battle Axe;  ", "  Heavy Crossbow (choice) (expert) (sharpshooter bonus) (race bonus)",
          "   (class bonus);  "}},
    };
    for (const auto& row : cases) {
        Character c = withpoints(Fighter, 20);
        c.kitflag[kitnum::Sharpshooter] = c.racecrossbowbonus = true;
        c.classcrossbowbonus = row.classbonus;
        Rig rig;
        play(rig, {"", "", "41", "@Hand Axe", "@Battle Axe", "@Heavy Crossbow", "0", "1", "@Heavy Crossbow", "Y"},
             declineall);
        chooseweapons(c, rig.ask);
        const Picture& summary = rig.screens.back();
        ASSERT_EQ(summary.prompt, "Okay? (Y/N) ");
        for (int k = 0; k < std::ssize(row.rows); ++k) EXPECT_EQ(summary.row(k + 1), row.rows[k]) << row.classbonus;
    }
}

// In the random modes no typed answer ends the line of a question of the ladder; the next one takes the next row
// where this one has no room for it.
TEST(WeaponPhase, MasteryAskedAtRandomStaysWithinTheScreen) {
    Character c = withpoints(Fighter, 20, 14);
    c.weaponspecability = true;
    Rig rig;
    // The Two-Handed Sword is the second of the weapons to specialize in, after Boxing; then yes, yes and yes.
    rig.dice.loaded = {2, 1, 1, 1};
    play(rig, {"", "", "41", "@Two-Handed Sword", "0", "3", "???"});
    chooseweapons(c, rig.ask);
    ASSERT_TRUE(c.weapongrandmaster[TwoHandedSword]);

    const std::vector<std::string> lines = linesof(rig.transcript());
    const auto ladder = std::ranges::find(lines, "Do you want to purchase mastery with the Two-Handed Sword? (Y/N) ");
    // Makes sure that the question was found and has two lines after it before those are read.
    ASSERT_GE(std::distance(ladder, lines.end()), 3);
    // The first question is 65 characters long and this one 46, together 111, so they cannot share
    // a row of 80; neither can this one and the 47 of the next.
    EXPECT_EQ(ladder[1], "High mastery with the Two-Handed Sword? (Y/N) ");
    EXPECT_EQ(ladder[2], "Grand mastery with the Two-Handed Sword? (Y/N) ");
}

// A pugilist with seven groups has a menu of three columns to specialize from, and in the Orient one column with
// Martial Arts. A recommended style loses the end of its name so as to leave a blank before the next column, or to
// end at the edge of the screen.
TEST(WeaponPhase, ARecommendedStyleKeepsToItsColumn) {
    const struct {
        milieucode milieu;
        std::string shown;
        int column, firstkey;
    } cases[] = {{milieucode::LateMedieval, "Boxi [2] (recommended) ", 1, 1},
                 {milieucode::LateMedieval, "Wre [2] (recommended)", 55, 37},
                 {milieucode::Oriental, "Marti [2] (recommended)", 1, 1}};
    for (const auto& row : cases) {
        Character c = withpoints(Fighter, 44);
        c.milieu = row.milieu;
        c.kitflag[kitnum::Pugilist] = c.weaponspecability = true;
        Rig rig;
        play(rig, {"", "", "1", "5", "6", "11", "13", "19", "22", "41", "0", "3"}, declineall);
        chooseweapons(c, rig.ask);
        const auto menu = std::ranges::find_if(
            rig.screens, [](const Picture& screen) { return contains(screen.text(), "weapon of specialization? "); });
        ASSERT_NE(menu, rig.screens.end());

        const int key = std::stoi(numberof(*menu, row.shown));
        const int line = key - row.firstkey + 1;
        ASSERT_TRUE(between(line, 1, 17)) << row.shown;
        EXPECT_THAT(menu->at(row.column, line), StartsWith(concat(padded(key), ".  ", row.shown)));
        EXPECT_THAT(menu->row(line + 1), StartsWith(concat(padded(line + 1), ". "))) << "the next row is whole";
    }
}

TEST(WeaponPhase, RandomAnswersAlwaysComeThroughWithoutDebt) {
    for (const classcode charclass : every<classcode>) {
        // Seeding with the class number gives each class its own run that can be repeated, and the
        // rig must come first because its dice also choose the points, level, era and kit.
        Rig rig(number(charclass));
        Character c = withpoints(charclass, rig.dice.pick({0, 7, 30, 400}), rig.dice.roll(20));
        c.milieu = rig.dice.pick(every<milieucode>);
        c.kitflag[rig.dice.pick({kitnum::Sharpshooter, kitnum::Gladiator, kitnum::Weaponmaster, kitnum::Pugilist})] =
            true;
        c.multispecialization = rig.dice.onein(2);
        rig.ask.autoall = true;
        // The player has nothing to say, so the answers that matter come from the dice. Starting
        // points from 0 to 400 let the phase run both short of money and with more than it can
        // use, and in neither case may the balance drop below zero.
        rig.player = [](const Picture&) { return ""; };
        chooseweapons(c, rig.ask);
        EXPECT_GE(c.charpoints, 0);
    }
}

}  // namespace
}  // namespace stargen::test
