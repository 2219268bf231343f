#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/rig.h"

namespace stargen::test {

// A new folder that is removed with all that it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return path_; }
    std::string read(const std::string& name) const;

private:
    std::filesystem::path path_;
};

struct Outcome {
    int status;  // negative for a signal
    std::string errors;
    double processorseconds, secondstofirstprompt;
    long peakkilobytes;
};

std::string programpath(int stage);

// Runs one of the built programs in a folder, with its output redirected. The player is shown what was written since
// the last answer; without a player the input is empty. `started` is told the program's process id before that.
Outcome runbuilt(int stage, const std::filesystem::path& folder,
                 const std::function<std::string(const Picture&)>& player,
                 const std::function<void(pid_t)>& started = nullptr);

}  // namespace stargen::test
