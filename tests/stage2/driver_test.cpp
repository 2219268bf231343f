/*
 * Runs stage two as a whole, from the race to the level, and checks the point totals and the state
 * it leaves. Most tests type a fixed script through spend() and compare the result with a sum
 * worked out by hand. Others play the same character twice, once straight through and once with a
 * step refused, and demand equal characters. The last test sends a random crowd through the saved
 * sets and checks what must hold for every one of them.
 */
#include "stage2/driver.h"

#include "tests/stage2/newcomer.h"

namespace stargen::test {
namespace {

using enum classcode;
using enum racecode;

// Sub-abilities are switched off here, so the scripts have no answers for them. Tests that need
// them call spendpoints themselves. The character is a copy, and the caller's rig keeps the
// screens for later checks.
Character spend(Character c, std::deque<std::string> answers, Rig& rig) {
    c.usesubabilities = false;
    play(rig, std::move(answers));
    stage2::spendpoints(c, rig.ask);
    return c;
}

// For tests that look only at the character: the rig and its transcript are gone on return.
Character spend(const Character& c, std::deque<std::string> answers) {
    Rig rig;
    return spend(c, std::move(answers), rig);
}

TEST(PointTotals, SingleClass) {
    // 45 + 7 - 40 for the race, 15 - 15 for the class, a trait for 4, and 14 earned.
    Rig rig;
    const Character c = spend(newcomer(Dwarf, Fighter),
                              {"7", "@Hill Dwarf", "@Done", "y", "1", "y", "1", "@Ambidexterity", "@Done", "y", "@Lazy",
                               "y", "5", "11", "14"},
                              rig);
    // 45 + 7 - 40 is 12, the class adds 0, the trait leaves 8, and the 14 earned make 22.
    EXPECT_EQ(c.charpoints, 22);
    EXPECT_EQ(c.fighterlevel, 5);
    EXPECT_EQ(c.race, Dwarf);
    EXPECT_EQ(c.extradisadv, 0);
    EXPECT_THAT(rig.transcript(), HasSubstr("Character points earned (12-20): "));
}

TEST(PointTotals, MultiClassWithTheOfferOfMoreHandicaps) {
    // 25 + 0 - 20 for the race, 95 - 95 for the classes, and 2 for handicaps.
    Rig rig;
    const Character c =
        spend(newcomer(HalfElf, FighterThief),
              {"16", "x", "0", "1", "@Done", "y", "1", "y", "1", "y", "x", "?", "y", "2", "@Done", "y", "1"}, rig);
    // The race leaves 5, the classes leave 0, and the 2 handicap points make 7.
    EXPECT_EQ(c.charpoints, 7);
    EXPECT_EQ(c.disadvpoints, 2);
    EXPECT_TRUE(c.leadtroops && c.backstab);
    EXPECT_THAT(rig.transcript(), HasSubstr("1. Standard Fighter-Thief [95 points]"));
    EXPECT_THAT(rig.transcript(), HasSubstr("  in exchange for a few handicaps? (Y/N) "));
    EXPECT_THAT(rig.transcript(), HasSubstr("How many handicap points? (1-15) "));
}

TEST(PointTotals, DualClass) {
    // 10 + 2 for the race, 15 - 15 as a fighter, 40 - 10 as a magician, and 25 earned on the way to row 7.
    Rig rig;
    const Character c = spend(makedualclass({{Fighter, 4}, {Magician, 30}}),
                              {"2", "@Done", "y", "1", "y", "2", "1", "7", "0", "@Done", "0", "@Done", "0", "y", "1",
                               "@Done", "y", "7", "25"},
                              rig);
    // 12 from the race, 0 as a fighter, 30 as a magician and 25 earned make 67.
    EXPECT_EQ(c.charpoints, 67);
    EXPECT_TRUE(c.isfighter && c.ismagician && c.leadtroops && c.invocationschool);
    // Row 7 counts the whole career: the first 4 belong to the fighter, which leaves 3 for the
    // magician.
    EXPECT_EQ(c.wizardlevel, 3);
    EXPECT_THAT(rig.transcript(), HasSubstr("How far along is your Fighter/Magician?:"));
    EXPECT_THAT(rig.transcript(), HasSubstr("Character points earned (18-30): "));
}

TEST(PointTotals, FreeBuildRestartsWithItsHandicapsAndItsKit) {
    Character c = newcomer(Dwarf, FighterThief);
    c.spendanything = true;
    c.strength = c.dexterity = 13;
    Rig rig;
    c = spend(c,
              {"7", "@Weaponmaster", "@Lazy", "y", "2", "4",               // up to the level
               "@No Missiles", "@Done", "@Fighter HD 1d12", "@Done", "x",  // given up at the traits
               "@Done", "@Done", "@Done", "y"},
              rig);
    // The sum is 151, so nothing is charged for the purchases given up at the traits.
    EXPECT_EQ(c.charpoints, 4 + 7 + 45 + 15 + 80);
    EXPECT_FALSE(c.nomissiles || c.fighterhd12);
    // The handicap and the kit were chosen before the point to which the build returns, so they
    // must survive the restart.
    EXPECT_TRUE(c.chainmailonly && c.handicap[disadvantagecode::Lazy]);
    EXPECT_EQ(c.roguelevel, 2);
    EXPECT_EQ(c.fighterlevel, 1);
}

TEST(PointTotals, FreeBuildRollsHitPointsWithWhatWasBought) {
    Character c = newcomer(Human, Fighter);
    c.spendanything = true;
    c = spend(c, {"0", "1", "1", "@Done", "@Fighter HD 1d12", "@Done", "@Done", "y"});
    // An ordinary fighter's first hit die gives 10, so 12 shows that the hit points were settled
    // after the larger die was bought.
    EXPECT_EQ(c.hitpoints[1], 12);
}

TEST(PointTotals, FreeBuildSplitsTheScoresBeforeTheLastLevelTable) {
    // Constitution 16 splits into Health and Fitness; a first fighter hit die is 10, plus the warrior Fitness bonus.
    // A non-adventurer has no row of his own, but his table keeps the fighter column all the same.
    const struct {
        classcode charclass;
        std::deque<std::string> answers;
        int fitness, hitpoints;
    } cases[] = {
        {Fighter, {"0", "1", "1", "@Done", "@Done", "@Done", "y", "1", "y"}, 18, 10 + 4},
        {Fighter, {"0", "1", "1", "@Done", "@Done", "@Done", "y", "5", "y"}, 14, 10},
        {NonAdventurer, {"0", "1", "@Done", "@Done", "y", "1", "y"}, 18, 10 + 4},
        {NonAdventurer, {"0", "1", "@Done", "@Done", "y", "5", "y"}, 14, 10},
    };
    for (const auto& [charclass, answers, fitness, hitpoints] : cases) {
        SCOPED_TRACE(concat(builtinclassnames[charclass], ", Fitness ", fitness));
        Character c = newcomer(Human, charclass);
        c.spendanything = c.usesubabilities = true;
        // With the other five scores at 3, the script needs only one number for a split, the one
        // for Constitution.
        c.strength = c.dexterity = c.intelligence = c.wisdom = c.charisma = 3;
        c.constitution = 16;
        Rig rig;
        play(rig, answers);
        stage2::spendpoints(c, rig.ask);
        EXPECT_EQ(c.fitness, fitness);
        // fighterhp is checked for both classes, because the fighter column has to be right even
        // where the character himself does not use it.
        EXPECT_EQ(c.fighterhp[1], hitpoints);
        if (charclass == Fighter) {
            EXPECT_EQ(c.hitpoints[1], hitpoints);
        } else {
            EXPECT_TRUE(c.levelchoices == 1 && c.toplevel == 1 && c.level == 1);
        }
    }
}

TEST(PointTotals, NonAdventurerKeepsTheBonus) {
    Character c = newcomer(Human, NonAdventurer);
    c.intelligence = 17;
    // This call works on a copy, so the free build below starts from the unspent character. The
    // totals are 36 here and 31 there.
    EXPECT_EQ(spend(c, {"0", "@Done", "y", "@Done", "y", "1", "@Done", "y"}).charpoints, 15 + 15 + 6);

    c.spendanything = true;
    c = spend(c, {"0", "1", "@Done", "@Done", "y"});
    EXPECT_EQ(c.charpoints, 15 + 6 + 10);
    EXPECT_EQ(c.levelchoices, 1);
    EXPECT_EQ(c.age, c.maxage - 2);
}

TEST(PointTotals, UndeadKeepsItsPointsAndItsLevel) {
    Character c = newcomer(Goblin, Undead);
    c.charpoints = 4;
    c.fighterlevel = 9;
    c = spend(c, {"0", "y", "1", "n"});
    // The 4 points and the 9 levels brought along must come out unchanged, with level taken from
    // fighterlevel.
    EXPECT_EQ(c.charpoints, 4);
    EXPECT_EQ(c.level, 9);
    EXPECT_EQ(c.fighterlevel, 9);
    EXPECT_EQ(c.toplevel, 30);
}

TEST(StageTwo, GoingBackLeavesNoTrace) {
    // Adds the same last four answers to every script, so that the scripts differ only in the
    // detour. The two special texts are blanked before the characters are compared.
    const auto finished = [](std::deque<std::string> answers) {
        answers.insert(answers.end(), {"1", "@Done", "y", "1"});
        Character c = spend(newcomer(Dwarf, Fighter), answers);
        c.specialtext = c.specialtext2 = "";
        return c;
    };
    const Character direct = finished({"2", "3", "@Done", "y", "1", "y"});
    // A first choice of 1 is given up, by "x" here and by "n" below, before 3 is taken as in the
    // direct run.
    EXPECT_TRUE(direct == finished({"2", "1", "x", "3", "@Done", "y", "1", "y"}));
    EXPECT_TRUE(direct == finished({"2", "1", "n", "3", "@Done", "y", "1", "y"}));
    for (const char* refusal : {"x", "n"}) {
        // The refusal comes after a limitation and a larger hit die were picked, and both must be
        // undone before the level is chosen.
        EXPECT_TRUE(direct == finished({"2", "3", "@Done", "y", "2", "@No Shield", "@Done", "@Fighter HD 1d12", "@Done",
                                        refusal, "1", "y"}));
    }
}

TEST(StageTwo, AnyReviewRefusedOnceEndsAsIfAcceptedAtOnce) {
    // Plays one character to the end and refuses the confirmation with the given number, counted
    // from 1. A number of 0 refuses none. The count is read only after spendpoints has returned,
    // when it is complete.
    const auto finished = [](Character c, int refused, const std::string& refusal) {
        Rig rig;
        int reviews = 0;
        firstofeverything(rig, reviews, refused, refusal);
        stage2::spendpoints(c, rig.ask);
        c.specialtext = c.specialtext2 = "";
        return std::pair{c, reviews};
    };
    for (const classcode charclass : every<classcode>) {
        if (oneof(charclass, {DualClass, HumanoidShaman, ShamanWitchdoctor, Witchdoctor})) continue;
        for (const bool freebuild : {false, true}) {
            Character c = newcomer(Human, charclass);
            c.spendanything = freebuild;
            c.usesubabilities = true;
            // The direct run gives both the character to match and the number of confirmations to
            // try. With three of them, six more runs follow: each one refused once by "n" and once
            // by "x".
            const auto [direct, reviews] = finished(c, 0, "");
            for (int refused = 1; refused <= reviews; ++refused) {
                for (const std::string refusal : {"n", "x"}) {
                    SCOPED_TRACE(concat(c.classname[charclass], freebuild ? " in a free build" : "", ", review ",
                                        refused, ' ', refusal));
                    EXPECT_TRUE(finished(c, refused, refusal).first == direct);
                }
            }
        }
    }
}

TEST(StageTwo, TheSubAbilitiesLeadBackToTheClass) {
    Character c = newcomer(Goblin, Thief);
    Rig rig;
    play(rig, {"0", "1", "y", "??", "x", "2", "x"});
    // The script ends in the middle of the stage, and Hang is what gets the test out. The
    // character is passed by reference, so the state at that moment can be examined below.
    EXPECT_THROW(stage2::spendpoints(c, rig.ask), Hang);
    EXPECT_THAT(rig.screens.back().prompt, HasSubstr("80 points so far."));
    // Having gone back to the class, the character may keep neither the class ability nor a split
    // score.
    EXPECT_FALSE(c.backstab);
    EXPECT_EQ(c.muscle, 0);
}

TEST(StageTwo, AFreeBuildSpecialistPriestKeepsHisTitle) {
    Character c = newcomer(Human, ClericMagician);
    c.specialty = schoolcode::Invoker;
    c.ismagician = false;
    // The title is set by hand and does not follow from charclass alone, so the stage must not
    // write the plain class name over it.
    c.classname[ClericMagician] = "Cleric-Invoker";
    c.spendanything = true;
    c.usesubabilities = false;
    Rig rig(3);
    rig.player = [](const Picture& screen) { return contains(screen.prompt, "(Y/N)") ? "y" : "???"; };
    stage2::spendpoints(c, rig.ask);
    EXPECT_EQ(c.classname[ClericMagician], "Cleric-Invoker");
    EXPECT_THAT(rig.transcript(), HasSubstr("Choose Focus for Specialty Priest"));
}

// Needs the race and iswarrior to be set already, since the sex and the exceptional strength
// follow from them. All draws come from the one dice object, so moving a line changes everything
// drawn after it.
void randomcampaign(Character& c, Dice& dice) {
    c.milieu = dice.onein(4) ? milieucode::Dragonlance : dice.pick(every<milieucode>);
    for (bool* option : {&c.spendanything, &c.namedsects, &c.usespellsmagic, &c.usetomeofmagic, &c.psionicistrules,
                         &c.usesubabilities, &c.unlimitedlevels, &c.dualclassnewtables, &c.isnonplayer}) {
        *option = dice.onein(2);
    }
    c.ravenloftnatives = dice.onein(4);
    if (c.ravenloftnatives) c.domain = dice.pick(every<domaincode>);
    c.sex = c.race == RogueModron ? sexcode::Neither : dice.pick({sexcode::Male, sexcode::Female});
    c.alignment = dice.pick(every<aligncode>);
    // The flags follow the drawn alignment, so the two cannot disagree.
    c.islawful = lawfulalignments.has(c.alignment);
    c.ischaotic = chaoticalignments.has(c.alignment);
    c.isgood = goodalignments.has(c.alignment);
    c.isevil = evilalignments.has(c.alignment);
    for (ShortInt* score : {&c.strength, &c.dexterity, &c.constitution, &c.intelligence, &c.wisdom, &c.charisma}) {
        *score = dice.between(3, 18);
    }
    c.exceptionalstrength = c.iswarrior;
}

// Each race and each class at least twice, and some careers.
std::vector<Character> crowd(Dice& dice) {
    std::vector<Character> characters;
    for (int k = 0; k < 170; ++k) {
        // Races and classes wrap around separately, each by the length of its own list, so the
        // pairs shift if either list grows.
        const classcode charclass = every<classcode>[k % every<classcode>.size()];
        if (oneof(charclass, {HumanoidShaman, ShamanWitchdoctor, Witchdoctor})) continue;
        characters.push_back(newcomer(every<racecode>[k % every<racecode>.size()], charclass));
    }
    // Careers need a list of classes with levels, so ten of them are added by hand: five rounds of
    // two.
    for (int k = 0; k < 5; ++k) {
        characters.push_back(makedualclass({{Monk, 3}, {Ranger, 9}, {Invoker, 20}, {Gypsy, 30}}));
        characters.push_back(makedualclass({{Psionicist, 2}, {SolamnicKnight, 5}, {Cleric, 30}}));
    }
    // The options are drawn once the whole crowd stands, which keeps these draws in one run
    // through the list.
    for (Character& c : characters) randomcampaign(c, dice);
    return characters;
}

TEST(StageTwo, EveryRaceAndClassComesThroughAtRandom) {
    Rig rig(7);
    // Kept for comparison with what comes back. The crowd and the player draw from the same dice,
    // so the seed 7 fixes the whole run.
    const std::vector<Character> given = crowd(rig.dice);
    rig.save(given, firstset);
    rig.player = [&](const Picture& screen) -> std::string {
        // Four of the six answers are yes, so a character gets through often enough while refusals
        // still occur.
        if (contains(screen.prompt, "(Y/N)")) return rig.dice.pick({"y", "y", "y", "y", "n", "x"});
        return rig.dice.pick({"?", "??", "???", "???", "x", "1", "0"});
    };
    // The characters go in through the first saved set and come out through the second, so saving
    // and loading are tested along with the stage.
    rig.run(stage2::stagetwomain);

    const std::vector<Character> made = rig.load(secondset);
    // An ASSERT, because the loop indexes both lists with the same k and must not start if one is
    // shorter.
    ASSERT_EQ(made.size(), given.size());
    for (std::size_t k = 0; k < made.size(); ++k) {
        const Character& c = made[k];
        SCOPED_TRACE(concat(k, ' ', c.racename[c.racecopy], ' ', number(c.charclass)));
        // Race, specialty and the class groups belong to the choices made earlier, and stage two
        // must hand them on as it got them.
        EXPECT_EQ(c.race, given[k].race);
        EXPECT_EQ(c.specialty, given[k].specialty);
        EXPECT_EQ(c.iswarrior, given[k].iswarrior);
        EXPECT_EQ(c.ispriest, given[k].ispriest);
        EXPECT_EQ(c.iswizard, given[k].iswizard);
        EXPECT_EQ(c.solamnicknight, given[k].solamnicknight);
        // These ranges include both ends, and a level of 0 or an age above maxage fails.
        EXPECT_TRUE(between(c.level, 1, c.levelchoices));
        EXPECT_TRUE(between(c.age, c.baseage, c.maxage));
        EXPECT_TRUE(between(c.knowledge, 1, 25));
    }
    EXPECT_THAT(rig.transcript(), HasSubstr("Now run STARGEN3.EXE --> 10-12-98 test version 4.21"));
}

}  // namespace
}  // namespace stargen::test
