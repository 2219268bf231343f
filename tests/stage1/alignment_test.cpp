/*
 * Checks which alignments a character is offered and what choosing one does to its flags. The
 * first test asks alignmentsoffered alone; the others run choosealignment with answers queued in a
 * Rig and then read the character.
 */
#include "stage1/person/alignment.h"

#include "tests/stage1/script.h"
#include "tests/support/characters.h"

namespace stargen::test {
namespace {

using namespace stage1;
using enum classcode;
using enum racecode;

// Takes the character by value, so the flag is set in a copy and calls can be nested in the table
// below.
Character with(Flag flag, Character c) {
    c.*flag = true;
    return c;
}

TEST(Alignment, ClassRaceAndCampaignDecideTheOffer) {
    const Flag npc = &Character::isnonplayer;
    // Each string lists the numbers of the offered alignments in ascending order; an empty one
    // means that no alignment fits all the classes.
    const std::pair<Character, std::string> cases[] = {
        {makecharacter(Human, Cleric), "123456"},
        {with(npc, makecharacter(Human, Cleric)), "123456789"},
        {with(npc, makecharacter(Aasimar, Cleric)), "123456"},
        {with(npc, makecharacter(Human, Monk)), "147"},
        {with(npc, makecharacter(RogueModron, Fighter)), "147"},
        {with(npc, makecharacter(Elf, FighterPsionicist)), "124578"},
        {with(npc, makecharacter(Human, Anchorite)), "1457"},
        {makecharacter(Elf, RangerPsionicist), "12"},
        {makecharacter(Human, Bard), "2456"},
        {with(&Character::ravenloftnatives, makecharacter(Human, Fighter)), "1234"},
        {with(&Character::ravenloftnatives, makecharacter(Human, Druid)), "12345"},
        {with(npc, makedualclass({{Crusader, 3}, {Psionicist, 30}})), "147"},
        {makecharacter(Tiefling, Paladin), ""},
        {makedualclass({{Ranger, 3}, {Bard, 4}, {Monk, 30}}), ""},
    };
    for (const auto& [c, expected] : cases) {
        std::string rows;
        for (const aligncode alignment : every<aligncode>) {
            if (alignmentsoffered(c).has(alignment)) rows += concat(number(alignment));
        }
        EXPECT_EQ(rows, expected);
    }
}

TEST(Alignment, ADruidBecomesANaturePriestOnlyAfterTheConfirmation) {
    Character druid = makecharacter(Human, Druid);
    // The druid uses up the first five answers: the n turns down the change of class, and 5 then
    // settles the alignment. The career gets 6 and y.
    Rig rig{"8", "4", "?", "n", "5", "6", "y"};
    choosealignment(druid, rig.ask);
    EXPECT_EQ(druid.charclass, Druid);
    EXPECT_FALSE(druid.naturecleric || druid.goodcleric || druid.isgood || druid.islawful);
    expectfile("stage1/expected/alignment.txt", screensat(rig, {2}));

    Character career = makedualclass({{Thief, 3}, {Druid, 30}});
    choosealignment(career, rig.ask);
    EXPECT_EQ(career.jawb2, Cleric);
    EXPECT_TRUE(career.naturecleric && career.ischaotic && !career.isdruid);
}

TEST(Alignment, TheWaterFollowsTheFinalAnswer) {
    for (const bool evil : {false, true}) {
        Character c = with(&Character::isnonplayer, makecharacter(Human, Thief));
        // The flags start out as the opposite of the coming answer, so a result taken from them
        // before the choice would fail in both rounds.
        c.isevil = !evil;
        c.isgood = evil;
        Rig rig{evil ? "9" : "1"};
        choosealignment(c, rig.ask);
        EXPECT_EQ(c.evilcleric, evil);
    }
}

}  // namespace
}  // namespace stargen::test
