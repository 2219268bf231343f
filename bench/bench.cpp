// Takes random characters through the five built programs and prints what each of them costs.
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>

#include "tests/support/player.h"
#include "tests/support/process.h"

namespace stargen::test {
namespace {

namespace fs = std::filesystem;

using WriteTimes = std::map<fs::path, fs::file_time_type>;

WriteTimes writetimes(const fs::path& folder) {
    WriteTimes times;
    for (const auto& entry : fs::directory_iterator(folder)) times[entry.path()] = entry.last_write_time();
    return times;
}

// The processor time that it takes to copy the files written since `before`.
double secondstocopy(const fs::path& folder, const WriteTimes& before) {
    // The copies get a scratch folder of their own, so they do not turn up among the files that
    // the next stage finds in `folder`.
    const ScratchFolder copies;
    const WriteTimes now = writetimes(folder);
    const std::clock_t start = std::clock();
    for (const auto& [path, time] : now) {
        // A file that was there before with the same write time was left alone by the stage; new
        // files and rewritten ones are copied.
        if (before.contains(path) && before.at(path) == time) continue;
        std::ofstream(copies.path() / path.filename()) << std::ifstream(path).rdbuf();
    }
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

bool measure(int characters) {
    const ScratchFolder folder;
    // One folder and one player serve all five stages, so each program finds what the earlier ones
    // left; `std::ref` hands over this player and not a copy.
    Player player(Style::AtRandom, 1, characters);
    std::printf("\n%5d characters   first prompt   per character   peak memory   against a copy\n", characters);
    double total = 0;
    for (int stage = 1; stage <= 5; ++stage) {
        // Has to be taken before the program runs, as `secondstocopy` tells the stage's output by
        // comparing with it.
        const WriteTimes before = writetimes(folder.path());
        const Outcome run = runbuilt(stage, folder.path(), std::ref(player));
        if (run.status != 0) {
            std::fprintf(stderr, "STARGEN%d ended with status %d\n%s", stage, run.status, run.errors.c_str());
            return false;
        }
        // 0.5 s of processor time over 1'000 characters gives 0.5 ms; with 1 character it is the
        // cost of the whole run.
        const double each = run.processorseconds * 1000 / characters;
        const double ratio = run.processorseconds / secondstocopy(folder.path(), before);
        std::printf("STARGEN%d %19.1f ms %12.3f ms %10.1f MB %14.1f x\n", stage, run.secondstofirstprompt * 1000, each,
                    static_cast<double>(run.peakkilobytes) / 1024, ratio);
        total += each;
    }
    std::printf("the whole chain %28.3f ms\n", total);
    return true;
}

}  // namespace
}  // namespace stargen::test

// `all_of` stops at the first size that fails, so the larger ones are then not run and the exit
// status is 1.
int main() { return std::ranges::all_of(std::array{1, 1'000, 10'000}, stargen::test::measure) ? 0 : 1; }
