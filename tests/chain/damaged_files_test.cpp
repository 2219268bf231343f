#include <fstream>

#include "tests/chain/chain.h"
#include "tests/support/process.h"

namespace stargen::test {
namespace {

// The first byte of a change says which file it is made to, and whether that is removed, cut or altered. The campaign
// of seed 1 has races of its own, and so reads their file; that of seed 3 has none.
TEST(DamagedFiles, EachInputMissingEmptyOrCutShort) {
    for (const char seed : {1, 3}) {
        for (char stage = 0; stage < 5; ++stage) {
            for (char action = 0; action < 16; ++action) {
                for (const char cut : {'\0', '\x7F'}) {
                    EXPECT_NO_THROW(rundamaged(std::string{seed, stage, action, 1, 7, cut}))
                        << +seed << ' ' << +stage << ' ' << +action;
                }
            }
        }
    }
}

TEST(DamagedFiles, BytesChangedAtRandom) {
    Dice dice(1);
    for (int run = 0; run < 200; ++run) {
        std::string bytes{static_cast<char>(run % 8), static_cast<char>(run % 5)};
        for (int n = 4 * dice.roll(6); n > 0; --n) bytes += static_cast<char>(dice.random(256));
        EXPECT_NO_THROW(rundamaged(bytes)) << "run " << run;
    }
}

// The first program reads the campaign's races and keeps them to what its editor takes, so that no later one meets a
// race that the editor could not have made.
TEST(DamagedFiles, ARaceFileOutsideTheEditorsBoundsStopsTheFirstProgram) {
    Rig rig(1);
    drawcampaign(rig.disk, rig.dice);
    std::string& races = rig.disk.files[concat(racefilename)];
    races.erase(races.rfind("\r\n", races.size() - 3) + 2);
    races += "999\r\n";  // the natural armour class of the last race

    ScratchFolder folder;
    for (const auto& [name, bytes] : rig.disk.files) std::ofstream(folder.path() / name, std::ios::binary) << bytes;
    Player player(Style::AtRandom, 1);
    const Outcome outcome = runbuilt(1, folder.path(), std::ref(player));
    EXPECT_EQ(outcome.status, 201);
    EXPECT_THAT(outcome.errors, testing::StartsWith("Runtime error 201 at dmraces.def\n"));
    EXPECT_EQ(folder.read(concat(racefilename)), races);
}

}  // namespace
}  // namespace stargen::test
