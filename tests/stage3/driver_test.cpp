/*
 * Runs the whole third stage on saved characters and checks what it writes back. Input is saved as
 * the second set and results are loaded from the first, so a test can tell the one from the other.
 * A Player answers the many questions at random, and the tests step in at the acceptance and at
 * the name.
 */
#include "stage3/driver.h"

#include "tests/support/characters.h"
#include "tests/support/player.h"

namespace stargen::test {
namespace {

Character fighter() {
    Character c = makecharacter(racecode::Human, classcode::Fighter);
    c.charpoints = 20;
    // Equal limits leave a single height to choose.
    c.height = c.heightlower = c.heightupper = 70;
    return c;
}

// Runs the program on the dice and answers of a seed, with "N" at the last question so many times. Each "N" puts the
// dice and the player back to where they began.
Character madeatrandom(int rejections) {
    Character loaded = fighter();
    loaded.handedautoall = true;
    Rig rig(7);
    rig.save({loaded}, secondset);
    Player player(Style::AtRandom, 7);
    rig.player = [&](const Picture& screen) -> std::string {
        if (screen.prompt != "Okay? (Y/N, no \"?\") ") return player(screen);
        // The count is compared before it drops: with 2, two questions get "N" and the third gets
        // "Y". It ends at -1, which the check after the run uses to prove that the question came
        // exactly that often.
        if (rejections-- == 0) return "Y";
        // Dice and player must restart together, or the character made next would differ merely
        // because the draws had moved on.
        rig.dice = LoadedDice(7);
        player = Player(Style::AtRandom, 7);
        return "N";
    };
    rig.run(stage3::stagethreemain);
    EXPECT_EQ(rejections, -1);
    return rig.load(firstset).at(0);
}

TEST(StageThree, ARejectedRandomCharacterIsMadeAgainFromTheOneLoaded) {
    const Character accepted = madeatrandom(0);
    EXPECT_LT(accepted.charpoints, fighter().charpoints);
    EXPECT_FALSE(accepted.handedautoall);
    // With equal draws, a difference could come just from something that a rejected character left
    // behind.
    EXPECT_TRUE(madeatrandom(2) == accepted);
}

TEST(StageThree, AnEmptyNameBringsTheSummaryAndTheQuestionAgain) {
    Rig rig;
    rig.save({fighter(), fighter()}, secondset);
    Player player(Style::AtRandom, 1);
    player.names = {"", "Ann", "Bob"};
    rig.player = player;
    rig.run(stage3::stagethreemain);

    const std::vector<Character> saved = rig.load(firstset);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].charactername, "Ann");
    EXPECT_EQ(saved[1].charactername, "Bob");

    const auto first = std::ranges::find(rig.screens, "Name this character: ", &Picture::prompt);
    // The next screen is read through first[1], so it must exist before the comparisons.
    ASSERT_LT(first + 1, rig.screens.end());
    EXPECT_EQ(first[1].prompt, first[0].prompt);
    EXPECT_EQ(first[1].rows.size(), first[0].rows.size());
    EXPECT_THAT(first[1].text(), HasSubstr("Hit Points:"));
}

TEST(StageThree, WithoutItsInputItLeavesTheOutputSetAlone) {
    Rig rig;
    // The stage reads the second set, which is missing here; it must fail with code 2 before it
    // touches the first.
    rig.save({fighter()}, firstset);
    const auto before = rig.disk.files;
    EXPECT_EQ(errorof([&] { rig.run(stage3::stagethreemain); }), 2);
    EXPECT_EQ(rig.disk.files, before);
}

}  // namespace
}  // namespace stargen::test
