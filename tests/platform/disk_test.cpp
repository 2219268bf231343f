#include "platform/disk.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/support/process.h"

namespace stargen::test {
namespace {

// A cut that the system refuses has failed only where the file may still hold more than is kept: a device keeps
// nothing, and a file that is gone or no longer than the size needs no cut. Permission cannot be denied to root.
TEST(SystemDisk, ACutFailsOnlyWhereTheFileMayStillHoldMore) {
    ScratchFolder folder;
    const std::string file = (folder.path() / "kxtext.d1").string();
    std::ofstream(file, std::ios::binary) << "saved+part";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    const struct {
        std::string name;
        std::uintmax_t size;
        bool cut;
    } cases[] = {
        {file, 5, false},
        {file, 10, true},
        {"/dev/null", 0, true},
        {(folder.path() / "gone").string(), 0, true},
    };
    SystemDisk disk;
    for (const auto& [name, size, cut] : cases) {
        if (!cut && geteuid() == 0) continue;
        EXPECT_EQ(disk.truncate(name, size), cut) << name << ' ' << size;
    }
    EXPECT_EQ(folder.read("kxtext.d1"), "saved+part");
}

}  // namespace
}  // namespace stargen::test
