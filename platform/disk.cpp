#include "platform/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "platform/code_page.h"
#include "platform/descriptor.h"

namespace stargen {
namespace {

Written writefile(std::string_view name, int mode, std::string_view bytes) {
    // A pipe of that name which nobody reads must not hold the program up.
    const int file = ::open(toutf8(name).c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | mode, 0666);
    if (file < 0) return Written::NotOpened;
    const off_t sizebefore = lseek(file, 0, SEEK_END);
    const bool whole = writeall(file, bytes);
    if (!whole && sizebefore >= 0) std::ignore = ftruncate(file, sizebefore);
    return close(file) == 0 && whole ? Written::Whole : Written::Failed;
}

}  // namespace

std::unique_ptr<std::istream> SystemDisk::open(std::string_view name) {
    auto file = std::make_unique<std::ifstream>(toutf8(name), std::ios::binary);
    if (!file->is_open()) return nullptr;
    return file;
}

Written SystemDisk::create(std::string_view name, std::string_view bytes) {
    return writefile(name, O_CREAT | O_TRUNC, bytes);
}

Written SystemDisk::append(std::string_view name, std::string_view bytes) { return writefile(name, O_APPEND, bytes); }

void SystemDisk::truncate(std::string_view name, std::uintmax_t size) {
    std::ignore = ::truncate(toutf8(name).c_str(), static_cast<off_t>(size));
}

bool SystemDisk::rename(std::string_view from, std::string_view to) {
    return std::rename(toutf8(from).c_str(), toutf8(to).c_str()) == 0;
}

void SystemDisk::remove(std::string_view name) { unlink(toutf8(name).c_str()); }

std::string SystemDisk::identity(std::string_view name) {
    std::error_code error;
    const auto path = std::filesystem::weakly_canonical(std::filesystem::absolute(toutf8(name), error), error);
    return error ? toutf8(name) : path.string();
}

}  // namespace stargen
