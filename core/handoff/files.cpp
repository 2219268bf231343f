#include "core/handoff/files.h"

#include "core/base/runtime_error.h"
#include "core/base/text.h"

namespace stargen {

InputFile::InputFile(std::unique_ptr<FileReader> reader, std::string_view name)
    : reader_(std::move(reader)), name_(name) {}

namespace {

[[noreturn]] void unreadable(std::string_view name, std::string_view reason) {
    throw RuntimeError(errorcode::UnreadableFile, name, concat("The file cannot be read: ", reason, '.'));
}

// A file that cannot be read for another reason than that it is missing is an error also where a missing one is not.
// Null for a missing one.
std::unique_ptr<FileReader> openifpresent(Disk& disk, std::string_view name) {
    Opened file = disk.open(name);
    if (!file.reader && !file.missing) unreadable(name, file.reason);
    return std::move(file.reader);
}

}  // namespace

InputFile::InputFile(Disk& disk, std::string_view name) : InputFile(openifpresent(disk, name), name) {
    if (!reader_) {
        throw RuntimeError(errorcode::MissingFile, name, "The file is missing. Run the five programs in their order.");
    }
}

std::optional<InputFile> InputFile::ifpresent(Disk& disk, std::string_view name) {
    auto reader = openifpresent(disk, name);
    if (!reader) return std::nullopt;
    return InputFile(std::move(reader), name);
}

bool InputFile::atend() {
    constexpr std::size_t blocksize = 1 << 14;
    if (taken_ < block_.size()) return false;
    block_.resize(blocksize);
    const Filled filled = reader_->read(block_);
    if (filled.failure) unreadable(name_, *filled.failure);
    block_.resize(filled.size);
    taken_ = 0;
    return block_.empty();
}

unsigned char InputFile::readbyte() {
    if (atend()) endedearly();
    return static_cast<unsigned char>(block_[taken_++]);
}

bool InputFile::takeline(std::string& line) {
    if (atend()) endedearly();
    bool ended = false;
    while (!ended && !atend()) {
        const std::size_t end = std::min(block_.find('\n', taken_), block_.size());
        line.append(block_, taken_, end - taken_);
        ended = end < block_.size();
        taken_ = end + 1;
    }
    if (line.ends_with('\r')) line.pop_back();
    return ended;
}

std::string InputFile::readline() {
    std::string line;
    takeline(line);
    return line;
}

std::string InputFile::readwholeline() {
    std::string line;
    if (!takeline(line)) endedearly();
    return line;
}

void InputFile::endedearly() const { throw RuntimeError(errorcode::ReadPastEnd, name_, "The file ends too early."); }

void writefailed(std::string_view name, const Failure& failure, std::string_view consequence) {
    const std::string words = failure.cause == Failure::Full
                                  ? "The file could not be written. The disk may be full."
                                  : concat("The file could not be written: ", failure.reason, '.');
    throw RuntimeError(errorcode::WriteFailed, name, concat(words, consequence.empty() ? "" : " ", consequence));
}

namespace {

// A draft tries so many names beside its file before the file counts as one that cannot be written.
constexpr int draftnames = 100;

std::string draftname(std::string_view name, int attempt) {
    return attempt == 0 ? concat(name, ".new") : concat(name, ".new", attempt);
}

}  // namespace

// Once the other constructor has returned, the destructor removes whatever was left of the draft.
Draft::Draft(Disk& disk, std::string_view name, std::string_view bytes) : Draft(disk, name, bytes, MayBeUnopened{}) {
    if (unopened_) writefailed(name_, *unopened_);
}

// The names for drafts may all be held by drafts of runs that were killed while they saved.
Draft::Draft(Disk& disk, std::string_view name, std::string_view bytes, MayBeUnopened) : disk_(disk), name_(name) {
    for (int attempt = 0; attempt < draftnames; ++attempt) {
        std::string draft = draftname(name, attempt);
        const Written written = disk_.create(draft, bytes);
        if (written.result == Written::Taken) continue;
        if (written.result == Written::Failed) {
            disk_.remove(draft);
            writefailed(name_, written.failure);
        }
        if (written.result == Written::Whole) {
            draftname_ = std::move(draft);
        } else {
            unopened_ = written.failure;
        }
        return;
    }
    unopened_ = Failure{Failure::Name, concat("no name for its draft is free beside it, from ", draftname(name_, 0),
                                              " to ", draftname(name_, draftnames - 1),
                                              "; drafts left there by a program killed while saving may be deleted")};
}

Draft::~Draft() {
    if (draftname_) disk_.remove(*draftname_);
}

std::optional<Failure> Draft::putinplace() {
    if (unopened_) return unopened_;
    std::optional<Failure> failure = disk_.rename(*draftname_, name_);
    if (!failure) draftname_.reset();
    return failure;
}

void Draft::commit() {
    if (const std::optional<Failure> failure = putinplace()) writefailed(name_, *failure);
}

void replacefile(Disk& disk, std::string_view name, std::string_view bytes) { Draft(disk, name, bytes).commit(); }

// A name that is taken by a folder gives a draft that cannot be put in its place. Where the failure is not the name's,
// no other name would do better.
std::optional<std::string> replacenamedfile(Disk& disk, std::string_view name, std::string_view bytes) {
    Draft draft(disk, name, bytes, Draft::MayBeUnopened{});
    const std::optional<Failure> failure = draft.putinplace();
    if (!failure) return std::nullopt;
    if (failure->cause != Failure::Name) writefailed(name, *failure);
    return failure->reason;
}

void appendfile(Disk& disk, std::string_view name, std::string_view bytes) {
    const Written written = disk.append(name, bytes);
    if (written.result != Written::Whole) writefailed(name, written.failure);
}

}  // namespace stargen
