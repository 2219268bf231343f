/*
 * Checks who is asked about a familiar, which animal it becomes and whether it has a wild talent.
 * conjuring() prepares a caster who qualifies and switches psionics off, so that the talent
 * questions stay away from tests about other things. Each test then calls askfamiliar once per
 * character and reads the fields it fills.
 */
#include "stage3/familiar.h"

#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using enum classcode;
using enum racecode;

Character conjuring(Character c, int xp = 0) {
    c.conjurationschool = c.nopsionics = true;
    // The experience goes to the character's present level entry; 1250 lifts a bard to level 2.
    c.levelxp[c.level] = xp;
    c.familiaranimal = "cat";
    return c;
}

TEST(Familiar, OnlyThoseWhoCanCallOneAreAsked) {
    Character priest = makecharacter(Human, Cleric);
    priest.priestfamiliar = priest.nopsionics = true;
    const std::tuple<std::string_view, Character, bool> cases[] = {
        {"fighter", makecharacter(Human, Fighter), false},
        {"priest with the special", priest, true},
        {"bard of level 1", conjuring(makecharacter(Human, Bard)), false},
        {"bard of level 2", conjuring(makecharacter(Human, Bard), 1250), true},
        {"magician-bard of level 1", conjuring(makecharacter(Elf, MagicianBard, {Magician, Bard})), true},
        {"magician to be", conjuring(makedualclass({{Fighter, 2}, {Magician, 30}})), false},
    };
    // The case is copied because askfamiliar writes to the character. Someone who is not asked
    // leaves the "y" unused and hasfamiliar false.
    for (auto [who, c, asked] : cases) {
        Rig rig{"y"};
        stage3::askfamiliar(c, rig.ask);
        EXPECT_EQ(c.hasfamiliar, asked) << who;
    }
}

TEST(Familiar, OnlyTheKeyboardSaysWhetherThereIsOne) {
    Character c = conjuring(makecharacter(Human, Magician));
    Rig rig{"?", "x", "N"};
    rig.ask.autoall = true;
    stage3::askfamiliar(c, rig.ask);
    // The third screen holds the question alone, so the two refused answers left no text above it.
    EXPECT_EQ(rig.screens.at(2).text(), "Does this character have a familiar? (Y/N) \n");
    EXPECT_FALSE(c.hasfamiliar);
}

TEST(Familiar, AWaterMindedConjurerMayTakeAWaterAnimal) {
    const std::tuple<Flag, std::string, std::string_view> cases[] = {
        {&Character::aquaticelf, "1", "cat"},
        {&Character::concernoceans, "2", "octopus"},
        {&Character::concernfreshwater, "2", "fish"},
    };
    for (const auto& [reason, answer, animal] : cases) {
        Character c = conjuring(makecharacter(Elf, Magician));
        c.*reason = true;
        // "3" and "x" are refused; "1" then keeps the usual animal and "2" takes one from the
        // water.
        Rig rig{"y", "3", "x", answer};
        // The same draw gives an octopus for the oceans and a fish for fresh water, so the reason
        // picks the list and the die picks the entry.
        rig.dice.loaded = {2};
        stage3::askfamiliar(c, rig.ask);
        EXPECT_TRUE(rig.typed.empty());
        EXPECT_EQ(c.familiaranimal.view(), animal);
        EXPECT_EQ(c.familiarbites, answer == "2");
    }
}

TEST(Familiar, ItsWildTalentGoesByTheChanceAndLeavesItsMastersAlone) {
    // The chance typed below is 30, so a roll of 30 still succeeds and 31 is the first to fail.
    for (const auto& [roll, talented] : {std::pair{30, true}, {31, false}}) {
        Character c = conjuring(makecharacter(Human, Magician));
        c.nopsionics = false;
        c.wildtalentname = "Know Direction";
        // A chance of 0 is refused and asked for again.
        Rig rig{"y", "0", "30", "y"};
        rig.dice.loaded = {roll - 1};
        stage3::askfamiliar(c, rig.ask);
        EXPECT_EQ(c.familiarhastalent, talented);
        EXPECT_EQ(c.wildcattalent.empty(), !talented);
        EXPECT_EQ(c.wildtalentname, "Know Direction");
    }
}

}  // namespace
}  // namespace stargen::test
