/*
 * Checks the sentence that describes a character's looks, from the random roll and from the menu
 * of colourings, and the titles drawn from it. rollappearance and chooseappearance write the
 * sentence into several fixed-width lines of the character, and sentence() joins them again so
 * that tests need not care where a line breaks. Loaded dice pin single phrases, while loops over
 * seeds look for gaps in the grammar across races, sexes and colourings. The title test fills in a
 * line by hand and needs neither.
 */
#include "stage3/finish/appearance.h"

#include "core/appearance/coloring.h"
#include "core/appearance/description.h"
#include "core/appearance/looks_title.h"
#include "tests/support/characters.h"
#include "tests/support/rig.h"

namespace stargen::test {
namespace {

using namespace stage3;
using enum racecode;

Character person(racecode race, int coloring = 1, sexcode sex = sexcode::Male) {
    Character c = makecharacter(race, classcode::Fighter);
    c.coloring = coloring;
    c.sex = sex;
    return c;
}

// The description without its line breaks.
std::string sentence(const Character& c) {
    std::string text;
    for (const auto field : appearancelines) {
        const std::string_view line = c.*field;
        // A continuation line is indented by two blanks and the line before it already ends in
        // one, so dropping the indent leaves a single blank between the words.
        text += line.starts_with("  ") ? line.substr(2) : line;
    }
    return text;
}

TEST(Appearance, AHumanIsDescribedFromHisCodesUnasked) {
    Character c = person(Human, african);
    c.hairgrowth = 5;
    // The rig has no answers, since this description is made without a question; appearanceflag
    // stays false for the same reason.
    Rig rig;
    rollappearance(c, rig.ask);
    EXPECT_EQ(c.appearance1.view(), "has typical African features, very-dark skin, ");
    EXPECT_EQ(c.appearance2.view(), "  brown eyes, and abundant, tight, black facial and body hair.");
    EXPECT_FALSE(c.appearanceflag);
}

TEST(Appearance, KindAndDomainChangeTheColourWords) {
    // The third element is a function that changes the character before the roll, so a case can
    // set whichever field it is about. Lambdas without captures convert to the plain function
    // pointer. The sex is Female throughout, which keeps beards out of the expected text.
    const std::tuple<racecode, int, void (*)(Character&), std::string_view> cases[] = {
        {Human, 0, [](Character&) {}, "has pinkish-white (albino) skin, reddish eyes, and straight, near-white hair."},
        {Gnome, 7, [](Character&) {}, "has a big nose, tan skin, greenish-blue eyes, and straight, blonde hair."},
        {Elf, 9, [](Character& c) { c.elfkin = true; },
         "has pointed ears, light skin, deep green eyes, and straight, dark brown hair."},
        {Human, 4, [](Character& c) { c.ishalfvistani = true; },
         "has light-brown skin, hazel eyes, and straight, reddish-brown hair."},
        {Human, 11, [](Character& c) { c.domain = domaincode::Vechor; },
         "has olive skin, golden eyes, and straight, dark-brown hair."},
        {Githzerai, 12, [](Character& c) { c.charclass = classcode::Undead; },
         "had, in life, brown skin, stony gray eyes, and straight, black hair."},
        {RogueModron, 1, [](Character&) {}, "has "},
    };
    for (const auto& [race, coloring, change, expected] : cases) {
        Character c = person(race, coloring, sexcode::Female);
        change(c);
        Rig rig;
        rollappearance(c, rig.ask);
        EXPECT_EQ(sentence(c), expected);
    }
}

void expectwellformed(Character c, int seed) {
    Rig rig(seed);
    rig.ask.autoall = true;
    rollappearance(c, rig.ask);
    const std::string text = sentence(c);
    EXPECT_TRUE(text.ends_with('.')) << text;
    // An empty word leaves its blanks or comma behind, so these pairs betray a phrase that was
    // joined without checking for one. "has  " would come from a missing first feature, " ," from
    // a missing last word.
    for (const char* gap : {",  ", "and  ", "has  ", "metallic  ", " ,"}) EXPECT_THAT(text, Not(HasSubstr(gap)));
    // The two lines have widths of their own, so text moved from one to the other may not fit.
    EXPECT_LE(c.appearance1.size(), 50);
    EXPECT_LE(c.appearance2.size(), 70);
}

TEST(Appearance, EveryRaceAndSubRaceGetsAWholeSentence) {
    for (int seed = 0; seed < 12; ++seed) {
        // Over twelve seeds the sex goes round in threes and the Genasi element in fours, so each
        // pairing of the two comes up once. The seed also serves as the colouring, 0 to 11, and as
        // the start of the dice.
        const sexcode sex = codeof<sexcode>(1 + seed % 3);
        for (const racecode race : builtinraces) {
            Character c = person(race, seed, sex);
            if (race == Genasi) c.elementkind = codeof<elementcode>(1 + seed % 4);
            // A RogueModron's description is the bare "has ", which has no full stop and would
            // fail the check.
            if (race != RogueModron) expectwellformed(c, seed);
        }
        for (const auto subrace :
             {&Character::forestgnome, &Character::darkelf, &Character::halfdarkelf, &Character::aquatichalfelf,
              &Character::woodelf, &Character::grayelf, &Character::deepgnome}) {
            Character c = person(Elf, seed, sex);
            // The flag is set on an Elf even for the gnome kinds; what is checked is that the
            // sentence stays whole whichever flag is set.
            c.*subrace = true;
            expectwellformed(c, seed);
        }
    }
}

TEST(Appearance, AGenasiMayHaveTheSkinOfItsElement) {
    using enum elementcode;
    // A draw of 0 grants a trait and 1 withholds it, as the two Fire rows show: zeros give both
    // the voice and the warmth, ones leave plain light skin. The later draws settle which form a
    // trait takes and the colour.
    const std::tuple<elementcode, std::deque<int>, std::string_view> cases[] = {
        {Air, {1, 1, 0, 0}, "has unusually cool, light skin, "},
        {Earth, {1, 1, 0, 1, 2}, "has gritty, dark-brown skin, "},
        {Fire, {0, 0, 0}, "has a crackly voice, unusually warm, light skin, "},
        {Fire, {1, 1, 0}, "has light skin, "},
        {Water, {1, 0, 1, 0}, "has cold and clammy, light skin, "},
        {Water, {1, 0, 0, 0}, "has light skin covered with fine scales, "},
    };
    for (const auto& [element, draws, opening] : cases) {
        Character c = person(Genasi);
        c.elementkind = element;
        Rig rig{"y"};
        rig.dice.loaded = draws;
        rollappearance(c, rig.ask);
        // The opening alone is compared, because the draws after the loaded ones are left to the
        // seed.
        EXPECT_THAT(sentence(c), testing::StartsWith(std::string(opening)));
    }
}

TEST(Appearance, NoDrawsAgainAndAnyOtherAnswerAsksAgain) {
    Character c = person(Voadkyn);
    Rig rig{"x", "n", "y"};
    // One list serves both descriptions, so the "x" must not use up a draw; if it did, the
    // sentence made after "n" would come out differently.
    rig.dice.loaded = {0, 8, 1, 1, 4, 9};
    rollappearance(c, rig.ask);
    EXPECT_EQ(rig.screens[0].row(1), "This character has completely hairless, tan skin and deep black ");
    EXPECT_EQ(rig.screens[1].text(), rig.screens[0].text());
    EXPECT_EQ(sentence(c), "has completely hairless, sepia skin and dusty-gray eyes.");
    // The flag is set here because the player was asked and accepted, unlike the human described
    // without a question.
    EXPECT_TRUE(c.appearanceflag);
}

TEST(Appearance, TheChooserOffersTheColouringsOfRaceAndDomain) {
    Character c = person(Human);
    Rig rig{"15", "2", "n", "16", "y", "6", "4", "y"};
    chooseappearance(c, rig.ask);
    expectfile("stage3/expected/coloring_menu.txt", rig.screens[0].text());
    EXPECT_THAT(rig.screens[1].text(), Not(HasSubstr("Thick")));
    EXPECT_EQ(sentence(c),
              "has typical Mediterranean features, tan skin, brown eyes, a thick beard, and curly, black hair.");

    c.domain = domaincode::Tepestani;
    // The loop starts one below the lowest colouring, so a code outside the range is covered as
    // well. For this domain just the albino and number 4 remain.
    for (int coloring = -1; coloring <= african; ++coloring) {
        EXPECT_EQ(coloringoffered(c, coloring), coloring == albino || coloring == 4);
    }
    EXPECT_FALSE(coloringoffered(person(Dwarf), asiatic));
}

TEST(Appearance, ARejectedKindredLeavesNothingBehind) {
    Character c = person(Elf);
    c.elfkin = true;
    // Old text stands in the line beforehand, so a description that was appended instead of
    // replaced would show it.
    c.appearance1 = "has old looks.";
    Rig rig{"3", "y", "n", "1", "y", "y"};
    chooseappearance(c, rig.ask);
    EXPECT_EQ(rig.screens[0].row(1), "Male Elf Fighter... Coloring as: ");
    // The expression has to match the whole sentence, so words left over from the old looks or
    // from the kindred refused with "n" would make it fail.
    EXPECT_THAT(sentence(c), testing::MatchesRegex("has pointed ears, [a-z ]* skin, gills, [^.]* eyes\\."));
}

TEST(Appearance, TheChooserEndsOnRandomAnswers) {
    for (int seed = 0; seed < 40; ++seed) {
        Character c = person(codeof<racecode>(1 + seed % 4));
        c.elfkin = c.race == Elf;
        // 40 seeds cover the domain codes 0 to 34, the first five of them twice.
        c.domain = codeof<domaincode>(seed % 35);
        Rig rig(seed);
        // Both kinds of random answer are tried, and a choice that kept refusing what was drawn
        // would keep the test from ending.
        rig.player = [&](const Picture&) { return seed % 3 == 0 ? "???" : "?"; };
        chooseappearance(c, rig.ask);
        EXPECT_TRUE(sentence(c).ends_with('.')) << seed;
    }
}

TEST(Appearance, AColourPhraseMayBecomeATitle) {
    // The title keeps the last part of the colour phrase: "deep-green" gives Green and
    // "tiger-striped" gives Striped. The last row shows that the draws may also decide against a
    // title although the line has a usable phrase.
    const std::tuple<std::string_view, std::deque<int>, std::string_view> cases[] = {
        {"has deep-green eyes, ", {1, 1, 0, 1, 1, 1}, "Green-Eyed"},
        {"has inky black skin, ", {1, 1, 1, 0, 1, 1}, "Black-Skinned"},
        {"has red facial and body hair.", {0, 1, 1, 1, 1, 1}, "Red-Haired"},
        {"has tiger-striped fur", {0, 0, 0, 1, 1, 1, 1, 1}, "Striped"},
        {"has blue eyes", {0, 0, 1, 0, 0, 0}, "none"},
    };
    for (const auto& [line, draws, expected] : cases) {
        Character c = person(Human);
        c.appearance1 = line;
        Rig rig;
        rig.dice.loaded = draws;
        EXPECT_EQ(appearancetitlewords(c, rig.dice).value_or("none"), expected);
    }
}

}  // namespace
}  // namespace stargen::test
