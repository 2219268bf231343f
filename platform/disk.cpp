#include "platform/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <tuple>

#include "platform/code_page.h"
#include "platform/descriptor.h"

namespace stargen {
namespace {

std::string systemwords(int error) { return std::error_code(error, std::generic_category()).message(); }

Failure failure(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT: return {Failure::Full, systemwords(error)};
        case EACCES:
        case EPERM:
        case EROFS:
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
        case EINVAL:
        case EISDIR:
        case EBUSY: return {Failure::Name, systemwords(error)};
        default: return {Failure::Other, systemwords(error)};
    }
}

class DescriptorReader final : public FileReader {
public:
    explicit DescriptorReader(int descriptor) : descriptor_(descriptor) {}
    DescriptorReader(const DescriptorReader&) = delete;
    DescriptorReader& operator=(const DescriptorReader&) = delete;
    ~DescriptorReader() override { close(descriptor_); }

    Filled read(std::span<char> buffer) override {
        for (;;) {
            const auto size = ::read(descriptor_, buffer.data(), buffer.size());
            if (size >= 0) return {.size = static_cast<std::size_t>(size)};
            if (errno != EINTR) return {.failure = systemwords(errno)};
        }
    }

private:
    int descriptor_;
};

Written writefile(std::string_view name, int mode, std::string_view bytes) {
    // A pipe of that name which nobody reads must not hold the program up.
    const int file = ::open(toutf8(name).c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | mode, 0666);
    if (file < 0) return errno == EEXIST ? Written{Written::Taken} : Written{Written::NotOpened, failure(errno)};
    const off_t sizebefore = lseek(file, 0, SEEK_END);
    int error = writeall(file, bytes) ? 0 : errno;
    if (error != 0 && sizebefore >= 0) std::ignore = ftruncate(file, sizebefore);
    if (close(file) != 0 && error == 0) error = errno;
    return error == 0 ? Written{} : Written{Written::Failed, failure(error)};
}

}  // namespace

// Only a name that the system found to lead to no file is a missing file. Any other failure is not, be it a want of
// permission or too many open files, which the system reports before it looks for the name at all. A pipe of that name
// which nobody writes to opens at once and reads as an empty file.
Opened SystemDisk::open(std::string_view name) {
    const int file = ::open(toutf8(name).c_str(), O_RDONLY | O_NONBLOCK);
    if (file >= 0) {
        // A pipe that is written to is read as it comes.
        fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
        return {.reader = std::make_unique<DescriptorReader>(file)};
    }
    const int error = errno;
    return {.missing = error == ENOENT, .reason = systemwords(error)};
}

Written SystemDisk::create(std::string_view name, std::string_view bytes) {
    return writefile(name, O_CREAT | O_EXCL, bytes);
}

Written SystemDisk::append(std::string_view name, std::string_view bytes) { return writefile(name, O_APPEND, bytes); }

// A device or a pipe keeps none of what was written to it, and a file that is gone or has not grown needs no cut.
bool SystemDisk::truncate(std::string_view name, std::uintmax_t size) {
    const std::string path = toutf8(name);
    if (::truncate(path.c_str(), static_cast<off_t>(size)) == 0) return true;
    struct stat file {};
    if (stat(path.c_str(), &file) != 0) return errno == ENOENT;
    return !S_ISREG(file.st_mode) || static_cast<std::uintmax_t>(file.st_size) <= size;
}

std::optional<Failure> SystemDisk::rename(std::string_view from, std::string_view to) {
    if (std::rename(toutf8(from).c_str(), toutf8(to).c_str()) == 0) return std::nullopt;
    return failure(errno);
}

void SystemDisk::remove(std::string_view name) { unlink(toutf8(name).c_str()); }

std::string SystemDisk::identity(std::string_view name) {
    std::error_code error;
    const auto path = std::filesystem::weakly_canonical(std::filesystem::absolute(toutf8(name), error), error);
    return error ? toutf8(name) : path.string();
}

std::optional<FileId> SystemDisk::fileid(std::string_view name) {
    struct stat status {};
    if (stat(toutf8(name).c_str(), &status) != 0) return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

}  // namespace stargen
