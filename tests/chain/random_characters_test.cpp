#include <cstdlib>

#include "core/handoff/sheet_template.h"
#include "core/rules/levels.h"
#include "tests/chain/chain.h"

namespace stargen::test {
namespace {

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::stoi(value) : otherwise;
}

// The one file of the folder that is none of the programs' own.
std::string sheetin(const MemoryDisk& disk) {
    std::vector<std::string> sheets;
    for (const auto& [name, text] : disk.files) {
        if (!name.starts_with("kx") && !name.ends_with(".def") && name != templatefilename) sheets.push_back(text);
    }
    EXPECT_EQ(sheets.size(), 1U);
    return sheets.empty() ? "" : sheets.front();
}

void checksheet(const std::string& sheet, const Character& c) {
    for (const std::string& line : linesof(sheet)) {
        const bool leftover = markerin(line) || contains(line, placeholdername) ||
                              std::ranges::any_of(line, [](unsigned char code) { return code < ' ' || code == 127; });
        EXPECT_FALSE(leftover) << line;
    }
    EXPECT_GE(c.hitpoints[c.level], 1);
    const std::string level = concat("\nLevel:        ", c.levelclass[c.level], "\r\n");
    const std::string hitpoints = concat("\nHit points:   ", padded(c.hitpoints[c.level]));
    EXPECT_TRUE(contains(sheet, level) && contains(sheet, hitpoints)) << level << hitpoints;
}

// The seed decides the campaign, the player's style and every draw.
std::optional<Character> play(int seed, const std::vector<std::string>& favourites = {}) {
    SCOPED_TRACE(concat("seed ", seed));
    Rig rig(seed);
    drawcampaign(rig.disk, rig.dice);
    Player player(static_cast<Style>(seed % 3), ~seed);
    player.favourites = favourites;
    rig.player = player;
    try {
        for (const Program program : programs) rig.run(program);
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what() << "\n" << rig.screen().text();
        return std::nullopt;
    }
    const std::vector<Character> finished = rig.load(firstset);
    EXPECT_EQ(finished.size(), 1U);
    checksheet(sheetin(rig.disk), finished.at(0));
    return finished.at(0);
}

constexpr int shards = 8;

class RandomCharacters : public testing::TestWithParam<int> {};

// STARGEN_CHARACTERS sets how many there are in all, and STARGEN_SEED the first seed.
TEST_P(RandomCharacters, AllGetTheirSheets) {
    const int first = setting("STARGEN_SEED", 0);
    const int count = setting("STARGEN_CHARACTERS", RANDOMCHARACTERS);
    for (int n = GetParam(); n < count; n += shards) play(first + n);
}

// A run of any length seldom meets these, so a player goes looking for them.
TEST(RareCharacters, GetTheirSheets) {
    const std::pair<std::vector<std::string>, Condition> quests[] = {
        {{"Human", "Chronomancer", "Standard Chronomancer"}, WHEN(c.chronokind == chronocode::StandardChronomancer)},
        {{"Human", "Temporal Champion", "Chronomancer"}, WHEN(c.chronokind == chronocode::TemporalChampion)},
        {{"Human", "Temporal Raider", "Chronomancer"}, WHEN(c.chronokind == chronocode::TemporalRaider)},
        {{"Human", "Chronomancer Priest", "Chronomancer"}, WHEN(c.chronokind == chronocode::ChronomancerPriest)},
        {{"Human", "Monk"}, WHEN(c.ismonk)},
        {{"Human", "Paladin"}, WHEN(hasphase(c, {classcode::Paladin}))},
    };
    const int wanted = setting("STARGEN_RARE", 1);
    for (const auto& [favourites, isquarry] : quests) {
        int found = 0;
        for (int seed = 1; found < wanted && seed < 1500 * wanted; seed += 3) {
            const auto c = play(seed, favourites);
            if (c && isquarry(*c)) ++found;
        }
        EXPECT_EQ(found, wanted) << favourites[1];
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomCharacters, testing::Range(0, shards));

}  // namespace
}  // namespace stargen::test
