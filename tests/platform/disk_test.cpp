#include "platform/disk.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/support/process.h"

namespace stargen::test {
namespace {

// A copy of a built program, run in the folder until this is destroyed. It waits for its first answer meanwhile, and no
// user, not even root, may change its file while it runs.
class RunningCopy {
public:
    explicit RunningCopy(const std::filesystem::path& path) {
        std::filesystem::copy_file(programpath(1), path);
        int input[2];
        if (pipe2(input, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addchdir_np(&actions, path.parent_path().c_str());
        char* arguments[] = {const_cast<char*>(path.c_str()), nullptr};
        const int error = posix_spawn(&process_, path.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        input_ = input[1];
        if (error != 0) throw std::runtime_error("cannot start " + path.string());
    }
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;
    // The program ends at the end of its input.
    ~RunningCopy() {
        close(input_);
        waitpid(process_, nullptr, 0);
    }

private:
    pid_t process_ = 0;
    int input_ = -1;
};

// A cut that the system refuses has failed only where the file may still hold more than is kept: a device keeps
// nothing, and a file that is gone or no longer than the size needs no cut. A cut is refused on a running program's
// file, where the system forbids writing to it.
TEST(SystemDisk, ACutFailsOnlyWhereTheFileMayStillHoldMore) {
    ScratchFolder folder;
    const std::filesystem::path running = folder.path() / "kxtext.d1";
    const RunningCopy program(running);
    const int writable = open(running.c_str(), O_WRONLY);
    if (writable >= 0) close(writable);
    const std::string contents = folder.read("kxtext.d1");
    const struct {
        std::string name;
        std::uintmax_t size;
        bool cut;
        const char* unavailable;  // why the row cannot run here
    } cases[] = {
        {running, 5, false,
         writable >= 0 ? "This system lets a running program's file be changed, so that no cut of it is refused."
                       : nullptr},
        {running, contents.size(), true, nullptr},
        {"/dev/null", 0, true, nullptr},
        {(folder.path() / "gone").string(), 0, true, nullptr},
    };
    SystemDisk disk;
    std::string skipped;
    for (const auto& [name, size, cut, unavailable] : cases) {
        if (unavailable) {
            skipped += concat(skipped.empty() ? "" : " ", unavailable);
            continue;
        }
        EXPECT_EQ(disk.truncate(name, size), cut) << name << ' ' << size;
    }
    EXPECT_EQ(folder.read("kxtext.d1"), contents);
    if (!skipped.empty()) GTEST_SKIP() << skipped;
}

// The same for a file that its mode denies to a user who is not root.
TEST(SystemDisk, ACutThatAFilesModeDeniesFails) {
    if (geteuid() == 0) GTEST_SKIP() << "Run as root, whom a file's mode does not deny a cut.";
    ScratchFolder folder;
    const std::filesystem::path readonly = folder.path() / "kxbyte.d1";
    std::ofstream(readonly, std::ios::binary) << "saved+part";
    std::filesystem::permissions(readonly, std::filesystem::perms::owner_read);
    SystemDisk disk;
    EXPECT_FALSE(disk.truncate(readonly.string(), 5));
    EXPECT_EQ(folder.read("kxbyte.d1"), "saved+part");
}

// A name that is too long for the disk is the name's fault, and another may do.
TEST(SystemDisk, ANameTooLongIsTheNamesFault) {
    ScratchFolder folder;
    SystemDisk disk;
    const Written written = disk.create((folder.path() / std::string(300, 'w')).string(), "sheet");
    EXPECT_EQ(written.result, Written::NotOpened);
    EXPECT_EQ(written.failure.cause, Failure::Name);
    EXPECT_EQ(written.failure.reason, "File name too long");
}

}  // namespace
}  // namespace stargen::test
