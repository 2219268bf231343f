/*
 * Implements the terminal, dice, printer and disk in memory, with failures that a test sets
 * through public fields. Disk methods reduce a name with identity before looking it up, and those
 * that change files draw on one shared allowance through maychange. The printer asks the disk for
 * its identity, so it can pass for one of the disk's files.
 */
#include "tests/support/devices.h"

#include <algorithm>

namespace stargen::test {
namespace {

class StringReader final : public FileReader {
public:
    StringReader(std::string bytes, std::optional<std::size_t> failingafter)
        : bytes_(std::move(bytes)), failingafter_(failingafter) {}

    Filled read(std::span<char> buffer) override {
        if (failingafter_ && taken_ == *failingafter_) return {.failure = "Input/output error"};
        // Without a limit, -1 becomes the largest size_t and never restricts the read. With one,
        // reads stop exactly on it, which the equality test above relies on: a limit of 5 and a
        // buffer of 4 give 4 bytes, then 1, then the failure. A file shorter than its limit just
        // ends with size 0.
        const std::size_t size = std::min({buffer.size(), bytes_.size() - taken_, failingafter_.value_or(-1) - taken_});
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(taken_), size, buffer.begin());
        taken_ += size;
        return {.size = size};
    }

private:
    std::string bytes_;
    std::optional<std::size_t> failingafter_;
    std::size_t taken_ = 0;
};

}  // namespace

bool ScriptedTerminal::write(std::string_view bytes) {
    // The limit is 67,108,864 bytes, tested before the new bytes are added.
    if (transcript.size() > 64 << 20) throw Hang("the screens never end");
    transcript += bytes;
    return true;
}

int LoadedDice::draw(int count) {
    if (--drawsleft < 0) throw Hang("the draws never end");
    // Runs before the queue is examined, so the callback can still load the value for this very
    // draw.
    if (ondraw) ondraw();
    if (loaded.empty()) return Dice::draw(count);
    const int next = loaded.front();
    loaded.pop_front();
    if (next >= count) throw std::logic_error("a loaded draw does not fit its die");
    return next;
}

// As on a real device, writing nothing cannot fail.
bool PaperPrinter::write(std::string_view text) {
    if (!jammed) paper += text;
    return !jammed || text.empty();
}

std::optional<FileId> PaperPrinter::fileid() const { return disk_.fileid(device).value_or(FileId{.device = 1}); }

Opened MemoryDisk::open(std::string_view name) {
    // Looked up first, so an entry here wins over the file's contents and the file does not count
    // as missing.
    if (const auto file = unreadable.find(identity(name)); file != unreadable.end()) return {.reason = file->second};
    const auto file = files.find(identity(name));
    if (file == files.end()) return {.missing = true, .reason = "No such file or directory"};
    const auto failing = failingafter.find(identity(name));
    return {.reader = std::make_unique<StringReader>(
                file->second, failing == failingafter.end() ? std::nullopt : std::optional(failing->second))};
}

namespace {

const Failure nosuchfile{Failure::Name, "No such file or directory"}, nospace{Failure::Full, "No space left on device"};

}  // namespace

Written MemoryDisk::create(std::string_view name, std::string_view bytes) {
    if (identity(name).find('/') != std::string::npos) return {Written::NotOpened, nosuchfile};
    if (files.contains(identity(name))) return {Written::Taken};
    // Reached only after the name has passed both tests, so a refused name uses up no change. A
    // failed creation still leaves an empty file behind.
    const bool whole = maychange();
    files[identity(name)] = whole ? bytes : "";
    return whole ? Written{} : Written{Written::Failed, nospace};
}

Written MemoryDisk::append(std::string_view name, std::string_view bytes) {
    const auto file = files.find(identity(name));
    if (file == files.end()) return {Written::NotOpened, nosuchfile};
    const bool whole = maychange();
    if (whole || appendsallbytes) {
        file->second += bytes;
        if (onappend) onappend(name);
    } else if (killed) {
        // A killed append leaves the first half, 3 of 7 bytes; on a merely full disk the file
        // stays as it was.
        file->second += bytes.substr(0, bytes.size() / 2);
    }
    return whole ? Written{} : Written{Written::Failed, nospace};
}

bool MemoryDisk::truncate(std::string_view name, std::uintmax_t size) {
    const auto file = files.find(identity(name));
    if (file == files.end() || size >= file->second.size()) return true;
    // Cutting a file back works even on a full disk and costs nothing; only in killed mode does it
    // use up a change.
    if (uncuttable.contains(identity(name)) || (killed && !maychange())) return false;
    file->second.resize(size);
    return true;
}

std::optional<Failure> MemoryDisk::rename(std::string_view from, std::string_view to) {
    if (!maychange()) return nospace;
    files[identity(to)] = files.at(identity(from));
    files.erase(identity(from));
    if (onrename) onrename(to);
    return std::nullopt;
}

void MemoryDisk::remove(std::string_view name) {
    if (!killed || maychange()) files.erase(identity(name));
}

std::string MemoryDisk::identity(std::string_view name) {
    // Keys in unreadable, failingafter and uncuttable must be written without the leading "./",
    // since they are compared with this form.
    return std::string(name.starts_with("./") ? name.substr(2) : name);
}

std::optional<FileId> MemoryDisk::fileid(std::string_view name) {
    if (!files.contains(identity(name))) return std::nullopt;
    // Numbers start at 1 and are not dropped on removal, so none is given to a second name, and a
    // file created again under an old name gets its old number.
    return FileId{.number = numbers_.try_emplace(identity(name), numbers_.size() + 1).first->second};
}

// No value means no limit. Each call spends a change, so it must be called once per change: with 2
// left, two calls succeed and later ones fail.
bool MemoryDisk::maychange() { return !changesleft || --*changesleft >= 0; }

}  // namespace stargen::test
