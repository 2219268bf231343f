#include "tests/chain/chain.h"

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

}  // namespace
}  // namespace stargen::test
