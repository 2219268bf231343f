/*
 * Checks the notes on race, class, skills, starting money, undead and equipment in the finished
 * template. Most tests hand expectsheets a table of rows: a base character, the changes WITH makes
 * to it, the texts the sheet is to contain and, where given, the texts it must lack. Many expected
 * texts run across line breaks, so they also fix which lines are neighbours and how many empty
 * lines follow. Starting money depends on dice, so that test loads the draws into a Rig and calls
 * templateof itself.
 */
#include "tests/stage4/sheet_text.h"

namespace stargen::test {
namespace {

using enum classcode;
using enum racecode;

// Sets both stealth flags, because the ranger tests look for both percentages and for the table by
// level. Balance is fixed at 13 so that the chances at row 1 are 15% and 10%; a row that needs
// other figures changes balance afterwards.
Character stealthyranger(int row) {
    Character c = human(Ranger, row);
    c.hasmovesilently = c.hashideinshadows = true;
    c.balance = 13;
    return c;
}

// The gnome gets his bonuses written out and no OFF RACES line. The plain minotaur shows the
// opposite: the line stands in his sheet and the text about spent racial points is missing. In the
// Dragonlance milieu a minotaur has both, so the two are not exclusive. The last row shows that a
// short sheet keeps the elf's rule about raising the dead but drops the descriptive passages.
TEST(SheetRaces, PointRacesAreListedAndOthersLeftToStageFive) {
    expectsheets({
        {nonhuman(Gnome, Fighter),
         WITH(c.meleebonus = c.raceminingdetection = c.racedefensebonus = true, c.infravision = 60),
         {"  -- Defensive Bonus (as gnome)\n  -- Infravision 60 feet\n"
          "  -- Melee Combat Bonus (+1 to hit kobolds and goblins)\n"
          "        (defense bonuses against certain large opponents)\n"
          "  -- Mining Detection\n      Approximate depth:       1-4 on d6\n      Notice grade or slope:   1-5 on d6\n"
          "      Determine direction:     1-3 on d6\n      Unsafe wall, ceil, flr:  1-7 on d10\n\nMore racial"},
         {"./OFF RACES"}},
        {nonhuman(Kender, Thief), WITH(c.raceslingbonus = true), {"  -- Hoopak Staff and Hoopak Sling Bonus\n"}},
        {nonhuman(Minotaur, Fighter),
         WITH(),
         {"Minotaur...:\n./OFF RACES GO HERE\nMinotaur natural armor class is 6.\n"},
         {"spent racial"}},
        {nonhuman(Minotaur, Fighter), WITH(c.milieu = milieucode::Dragonlance), {"spent racial", "./OFF RACES"}},
        {nonhuman(HalfElf, Fighter), WITH(c.halfdarkelf = true), {"were a Human and a Dark Elf.\n"}},
        {nonhuman(Elf, Fighter),
         WITH(c.shortsheet = true),
         {"A dead Elf cannot be raised"},
         {"/Elves are", "As a good person", "gold pieces"}},
    });
}

// Several rows show that a flag or a class is not enough by itself. The bard has both hasopenlocks
// and haspickpockets set, yet only Pick Pockets is written. The paladin gets the mount and height
// notes but not the research log that crusader, monk and shaman have. The gypsy who was a fighter
// first counts her thieving from level 1, with 60 points to distribute.
TEST(ClassNotes, EveryClassGetsItsBlocks) {
    // Kept in one place because the same heading is looked for as present, as absent and, at the
    // end of the test, as not repeated.
    const std::string priestblock = "/Clerical spell research log";
    Character gypsy = human(Gypsy);
    gypsy.haspickpockets = true;
    gypsy.pickpockets = 5;
    expectsheets({
        {human(Crusader), WITH(), {priestblock}},
        {human(Monk), WITH(), {priestblock}},
        {human(Cleric), WITH(c.namedsects = true), {"Aldric is a minister of a sect.\n"}},
        {human(Shaman), WITH(), {priestblock}},
        {gypsy, WITH(), {"  Pick Pockets:      5%\n"}},
        {dualclass({{Fighter, 3}, {Gypsy, 30}}), WITH(), {"At thieving level 1, distribute 60"}, {"MESSED UP"}},
        {dualclass({{Thief, 3}, {Fighter, 30}}, 4), WITH(c.dualclassnewtables = true), {"  These will not increase."}},
        {human(Chronomancer), WITH(c.chronokind = chronocode::TemporalRaider), {"erudite student", "/Multiply damage"}},
        {human(Paladin),
         WITH(c.faithfulmount = true, c.height = 85),
         {"his faithful mount (check", "special concerns"},
         {priestblock, "minister"}},
        {human(Bard),
         WITH(c.haspickpockets = c.hasopenlocks = true),
         {"  Pick Pockets: ", "distribute 15 additional", "Level 21: 20 more points"},
         {"  Open Locks: "}},
        {human(Necromancer), WITH(c.specialtyname = "Necromancer"), {"/Necromancers tend to be very interested in"}},
        {human(Magician), WITH(c.reason = 8), {"only 8 limits him\n  to magician spells of level ???\n"}},
        {human(Magician),
         WITH(c.priestlywizard = c.sunpriest = c.allpriest = true),
         {"Priestly wizard --  All;   Sun; \n"}},
    });

    // Ranger and cleric are joined in one career here, so a block written once per class would
    // come out twice. The first and last positions of the heading must agree, which rules out a
    // second copy.
    const std::string twosects = templateof(dualclass({{Ranger, 3}, {Cleric, 30}}));
    EXPECT_EQ(twosects.find(priestblock), twosects.rfind(priestblock));
}

// The limit is worded by how the classes are held: a bugbear fighter is called single-classed, a
// bugbear fighter-thief is not. The bonus note needs more than one high score for the dwarf
// crusader: wisdom 15 with strength 14 brings it, wisdom 15 without that strength does not. A
// human cleric gets no sentence about how far he can rise, only the spell level his wisdom 17
// allows.
TEST(ClassNotes, TheRaceSetsALimit) {
    Character elf = makecharacter(Elf, Magician);
    // Set before finished() is called, so the character is completed with this score; the sheet
    // then names level 15 as the limit.
    elf.intelligence = 13;
    expectsheets({
        {finished(elf), WITH(), {"/As an Elf, Aldric can rise to magician level 15.\n\n"}, {"Aldric may..."}},
        {nonhuman(Bugbear, Fighter), WITH(), {"/As a single-classed Bugbear, "}},
        {nonhuman(Bugbear, FighterThief, {Fighter, Thief}), WITH(), {"/As a Bugbear, "}},
        {nonhuman(Dwarf, Crusader), WITH(c.wisdom = 15, c.strength = 14), {"high-wisdom/strength bonus."}},
        {nonhuman(Dwarf, Crusader), WITH(c.wisdom = 15), {}, {"This includes high"}},
        {human(Cleric), WITH(c.wisdom = 17), {"  clerical spells of level 7.\n"}, {"can rise to"}},
        {dualclass({{Fighter, 3}, {Ranger, 30}}),
         WITH(c.race = Elf, c.strength = c.dexterity = c.wisdom = 15),
         {"  This includes high-strength bonus.\n  This includes high-strength/wisdom/dexterity bonus.\n"}},
    });
}

// The skill lines must show the chances of the row the character stands at, not a text about
// initial chances. Rows 1 and 13 differ for that reason, and the table by level is checked at
// both. The customised race raises the level limit to 40 so that the table is written as far as
// level 30. In the last row a fighter has the same two flags, and only empty lines follow the
// sentence where skills would begin.
TEST(RangerSkills, AreThoseOfTheCurrentLevel) {
    expectsheets({
        {stealthyranger(1),
         WITH(),
         {"  Move Silently:    15% (1/2 if not in wilderness)\n  Hide in Shadows:  10% (1/2",
          "  Level 9 :     56%              70% \n  Level 10:     63%              78% \n"},
         {"initial percent chances"}},
        {stealthyranger(13),
         WITH(c.balance = 18),
         {"  Move Silently:    99% (", "  Level 1 :     10%              25% \n"}},
        {stealthyranger(1), WITH(c.wildernessnote = true), {}, {"Halve the percentages"}},
        // The adjustment for Aim is in the percentage already.
        {stealthyranger(1),
         WITH(c.haspickpockets = true, c.pickpockets = 25, c.aim = 18),
         {"  Pick Pockets:     25%\n"}},
        {stealthyranger(1),
         WITH(c.race = Campaign1, c.racemaxlevel[Campaign1].fill(40), c.customracestats[Campaign1].fill(10)),
         {"  Level 30:     99%              99% \n  Varies"}},
        {human(Fighter), WITH(c.hasmovesilently = c.hashideinshadows = true), {"could even be combined.\n\n\n"}},
    });
}

// Two flags share a similar name: hasdetectmagic brings the percentage line, detectmagicdaily the
// entry among the daily specials. The fighter with the daily special also has detectmagic set to
// 15, which shows that the number alone must not bring out the percentage. Fighter, thief and bard
// are each tried with both flags.
TEST(ThiefSkills, DetectMagicIsTheThiefAbilityAndNotTheDailySpecial) {
    expectsheets({
        {human(Fighter),
         WITH(c.hasdetectmagic = true, c.detectmagic = 15),
         {"could even be combined.\n\n  Detect Magic:     15%\n\n"}},
        {human(Fighter),
         WITH(c.detectmagicdaily = true, c.detectmagic = 15),
         {"  --Detect Magic daily\n"},
         {"Detect Magic:", "initial percent chances"}},
        {human(Thief), WITH(c.hasdetectmagic = true, c.detectmagic = 5), {"  Detect Magic:      5%\n"}},
        {human(Thief), WITH(c.detectmagicdaily = true), {"  --Detect Magic daily\n"}, {"Detect Magic:"}},
        {human(Bard), WITH(c.hasdetectmagic = true, c.detectmagic = 20), {"  Detect Magic:     20%\n  Identify item:"}},
        {human(Bard), WITH(c.detectmagicdaily = true), {"  --Detect Magic daily\n"}, {"Detect Magic:"}},
    });
}

TEST(StartingMoney, FollowsClassAndKit) {
    struct Case {
        classcode charclass;
        kitnum kit;
        // Handed to the dice in this order. Each value is one less than the face it stands for:
        // the noble's 2, 3, 3 count as 3, 4, 4, and 11 x 10 x 2 gives 220.
        std::deque<int> draws;
        std::string lines;
    };
    // The merchant draws nothing, as he gets the top of 5d4 x 10. The swashbuckler's five fours
    // make 200, raised to 240. The peasant hero's 3 + 4 make 70, halved to 35. The assassin's 2 +
    // 1 make 30, and 150% of that is 45.
    const Case cases[] = {
        {Fighter, kitnum::Merchant, {}, "200 gold pieces.\n  (Formula is 5d4 x 10; class maximum.)\n"},
        {Fighter, kitnum::Swashbuckler, {3, 3, 3, 3, 3}, "240 gold pieces.\n"},
        {Cleric, kitnum::Noble, {2, 3, 3}, "220 gold pieces.\n  (Formula is 3d6 x 10 x 2; noble.)\n"},
        {Thief, kitnum::PeasantHero, {2, 3}, "35 gold pieces.\n"},
        {Magician, kitnum::Assassin, {1}, "45 gold pieces.\n  (Formula is (1d4+1) x 10 x 150%; assassin.)\n"},
    };
    for (const Case& row : cases) {
        Character c = human(row.charclass);
        c.kit = row.kit;
        // The kit is held both as a value and as a flag, so the two are set together to agree.
        c.kitflag[row.kit] = true;
        // A new rig for each case, so no draw left over from one kit can reach the next.
        Rig rig;
        rig.dice.loaded = row.draws;
        EXPECT_THAT(templateof(c, rig), HasSubstr("this character begins adventuring with " + row.lines));
    }
}

// The talent comes from udpsiwildtalent alone, without haswildtalent, and must still replace the
// sentences about odds and missing potential. A defense mode is set as well, and its name must not
// appear. Without the psionicist rules the modes are left to the referee.
TEST(UndeadNotes, AWildTalentBoughtAsAPowerCounts) {
    expectsheets({
        {human(Undead),
         WITH(c.udpsiwildtalent = true, c.wildtalentname = "Danger Sense (8;3/1)",
              c.defensemodes[1] = defensemodecode::MindBlank),
         {"wild talent\n  Danger Sense (8;3/1).\nPsionic attack modes:", "One psionic attack per round", "PSP:    18"},
         {"Odds were", "no psionic potential", "Mind Blank"}},
        {human(Undead),
         WITH(c.udpsiwildtalent = true, c.psionicistrules = false),
         {"Psionic attack modes:\n  Ask your referee how to handle these.\n"}},
    });
}

// The power and the trait are separate flags. With udpsiwildtalent alone the trait heading is
// followed by four empty lines; adding haswildtalent puts one trait line before the same four.
TEST(UndeadNotes, APsionicPowerIsNoTraitBoughtWithCharacterPoints) {
    const std::string traitheading = "Aldric spent character points for the following:\n";
    expectsheets({
        {human(Undead),
         WITH(c.udpsiwildtalent = c.wildtalenttrait = true, c.wildtalentname = "Danger Sense (8;3/1)"),
         {"  -- Psi Wild Talent\n", traitheading + "\n\n\n\n"},
         {"  --Wild Psionic Talent"}},
        {human(Undead),
         WITH(c.udpsiwildtalent = c.wildtalenttrait = c.haswildtalent = true,
              c.wildtalentname = "Danger Sense (8;3/1)"),
         {"  -- Psi Wild Talent\n", traitheading + "  --Wild Psionic Talent\n\n\n\n\n"}},
    });
}

// Totals are checked with the entries: 1 + 4 + 50 + 10 + 1 pounds make the 66 of the first row.
// Absence is mostly checked by adjacency. At 4 the fighter turned magician has his manual directly
// after the license, so no armor was listed; at 7 plate mail and shield stand there. Heights of
// 201 and 36 bring giant and small armor.
TEST(Equipment, ArmorFitsTheLimitsTheMilieuAndTheHeight) {
    expectsheets({
        {human(Fighter),
         WITH(c.stamina = 9, c.weaponprof[weaponcode::LongSword] = c.weaponprof[weaponcode::Dagger] = true),
         {"license\n 1 lb  Dagger\n 4 lb  Long Sword\n50 lb  Plate mail\n10 lb  Metal shield\n 1 lb  Fighter's manual\n"
          "\n\n\n______\n66 lbs"}},
        {human(Fighter),
         WITH(c.shortsheet = true, c.milieu = milieucode::StoneAge, c.weaponprof[weaponcode::LongBow] = true),
         {"normal arrows (1d6, 1d6 L)\n25 lb  Studded Leather armor\n10 lb  Wood shield\n\n\n\n______\n40 lbs"}},
        {human(Fighter),
         WITH(c.milieu = milieucode::RomanEra, c.height = 201),
         {"110 lb  Giant bronze  plate mail\n50 lb  Giant metal shield\n"}},
        {human(Fighter), WITH(c.chainmailonly = c.noshield = true, c.height = 36), {"15 lb  Small chain mail\n 1 lb"}},
        {human(Druid), WITH(), {"15 lb  Leather armor\n10 lb  Wood shield\n", "mistletoe"}, {"prayer book"}},
        {dualclass({{Fighter, 3}, {Magician, 30}}, 4), WITH(), {"license\n 1 lb  Professional's manual\n"}},
        {dualclass({{Fighter, 3}, {Arcanist, 30}}, 4), WITH(), {"license\n 1 lb  Professional's manual\n"}},
        {dualclass({{Fighter, 3}, {Magician, 30}}, 7), WITH(), {"license\n50 lb  Plate mail\n10 lb  Metal shield\n"}},
        {dualclass({{Cleric, 3}, {Magician, 30}}, 7),
         WITH(c.sectstuddedonly = c.sectnoshield = true),
         {"license\n15 lb  Leather armor\n 1 lb"}},
    });
}

// With the battle axe the sheet reaches 19 + 7 + 4 + 20 = 50, exactly half of 100, so the first
// pack still fits. The glaive weighs one pound more; the same pack would make 51, and the list
// stops at the belt with 31. At stamina 19 both packs fit, for 73. The short sheet has neither
// belt nor packs and stays at 19.
TEST(Equipment, PacksStopAtHalfTheAllowance) {
    // Stamina 9 allows 100 pounds. A thief's armour, tools and manual weigh 19, the belt 4 and the
    // packs 20 and 30.
    expectsheets({
        {human(Thief),
         WITH(c.stamina = 9, c.weaponprof[weaponcode::BattleAxe] = true),
         {"a grapnel", "50 lbs -- Total"}},
        {human(Thief),
         WITH(c.stamina = 9, c.weaponprof[weaponcode::Glaive] = true),
         {"leather belt", "31 lbs -- Total"}},
        {human(Thief), WITH(c.stamina = 19), {"a grapnel", "Trail Mix", "73 lbs -- Total"}},
        {human(Thief), WITH(c.stamina = 19, c.shortsheet = true), {"19 lbs -- Total"}},
    });
}

}  // namespace
}  // namespace stargen::test
