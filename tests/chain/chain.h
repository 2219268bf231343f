// All five programs in one process.
#pragma once

#include <cstdint>
#include <string_view>

#include "stage1/driver.h"
#include "stage2/driver.h"
#include "stage3/driver.h"
#include "stage4/driver.h"
#include "stage5/driver.h"
#include "tests/support/player.h"

namespace stargen::test {

inline constexpr Array<Program, 1, 5> programs{stage1::stageonemain, stage2::stagetwomain, stage3::stagethreemain,
                                               stage4::stagefourmain, stage5::stagefivemain};

// Leaves the two settings files of a campaign drawn at random.
void drawcampaign(MemoryDisk& disk, Dice& dice);

// Changes the files that one program reads as the bytes direct, and runs it. Whatever the bytes, the program must
// succeed or end in a run-time error, and change no file unless it finished a character; else this throws.
void rundamaged(std::string_view bytes);

}  // namespace stargen::test
