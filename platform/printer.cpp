#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/code_page.h"
#include "platform/descriptor.h"

namespace stargen {
namespace {

constexpr const char* parallelport = "/dev/lp0";

const char* printerpath() {
    const char* setting = std::getenv("STARGEN_PRINTER");
    return setting != nullptr && *setting != '\0' ? setting : parallelport;
}

}  // namespace

std::string SystemPrinter::name() const { return fromutf8(printerpath()); }

// A missing device is not created as a file, and a pipe that nobody reads is not waited for. A missing file is made
// only where nothing holds its name, not even a link that leads nowhere.
bool SystemPrinter::open() {
    close();
    const char* path = printerpath();
    constexpr int mode = O_WRONLY | O_APPEND | O_NOCTTY | O_NONBLOCK;
    descriptor_ = ::open(path, mode);
    if (descriptor_ < 0 && errno == ENOENT && !std::string_view(path).starts_with("/dev/lp")) {
        descriptor_ = ::open(path, mode | O_CREAT | O_EXCL, 0666);
        created_ = descriptor_ >= 0;
    }
    return descriptor_ >= 0 && fcntl(descriptor_, F_SETFL, O_APPEND) == 0;
}

std::optional<FileId> SystemPrinter::fileid() const {
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

bool SystemPrinter::needspacing() const {
    struct stat status {};
    return fstat(descriptor_, &status) == 0 && S_ISCHR(status.st_mode);
}

bool SystemPrinter::write(std::string_view text) { return writeall(descriptor_, text); }

void SystemPrinter::close() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    created_ = false;
}

// The name is removed only while it still leads to the file that was made.
void SystemPrinter::discard() {
    struct stat named {};
    const char* path = printerpath();
    if (created_ && lstat(path, &named) == 0 && fileid() == FileId{named.st_dev, named.st_ino}) unlink(path);
    close();
}

}  // namespace stargen
