#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_id.h"

namespace stargen {

// Why a change to the disk failed.
struct Failure {
    // Name: another name may do, where the folder forbids this one or leads to no folder, where a folder or a mount
    // point stands in its place, or where the disk takes no such name.
    // Full: the disk, or the share of it that the program may fill, has no room.
    enum Cause { Name, Full, Other };

    Cause cause = Other;
    std::string reason;  // the system's words
};

// How a write went. Taken: the name is held already, by a file or anything else. NotOpened: nothing was changed.
struct Written {
    enum Result { Whole, NotOpened, Taken, Failed };

    Result result = Whole;
    Failure failure;  // where it was not opened or failed
};

// What one read of a file gave.
struct Filled {
    std::size_t size = 0;                // of the front of the buffer; none only at the end of the file
    std::optional<std::string> failure;  // the system's words for why the read failed, which is no end
};

// A file open for reading, read from its start on.
class FileReader {
public:
    virtual ~FileReader() = default;

    // Fills the front of the buffer with the next bytes of the file.
    virtual Filled read(std::span<char> buffer) = 0;
};

// A file opened for reading, or why it could not be.
struct Opened {
    std::unique_ptr<FileReader> reader;  // null when the file could not be opened
    bool missing = false;                // no file has the name, or the name leads to none
    std::string reason;                  // the system's words for why it could not be opened
};

// Files, by their names in code page 437. What a call has written is in the file when it returns.
class Disk {
public:
    virtual ~Disk() = default;

    virtual Opened open(std::string_view name) = 0;
    // Creates a new file and writes the bytes. Whatever holds the name already is left as it is.
    virtual Written create(std::string_view name, std::string_view bytes) = 0;
    // Adds to an existing file: all of the bytes, or none.
    virtual Written append(std::string_view name, std::string_view bytes) = 0;
    // Keeps the first bytes of a file and drops the rest. False when the file may still hold more of them.
    virtual bool truncate(std::string_view name, std::uintmax_t size) = 0;
    // Puts one file in the place of another in a single step. None where it did.
    virtual std::optional<Failure> rename(std::string_view from, std::string_view to) = 0;
    virtual void remove(std::string_view name) = 0;
    // One text for all the names that lead to one file, whether it exists yet or not.
    virtual std::string identity(std::string_view name) = 0;
    // The file that the name leads to now; none where there is none.
    virtual std::optional<FileId> fileid(std::string_view name) = 0;
};

class SystemDisk final : public Disk {
public:
    Opened open(std::string_view name) override;
    Written create(std::string_view name, std::string_view bytes) override;
    Written append(std::string_view name, std::string_view bytes) override;
    bool truncate(std::string_view name, std::uintmax_t size) override;
    std::optional<Failure> rename(std::string_view from, std::string_view to) override;
    void remove(std::string_view name) override;
    std::string identity(std::string_view name) override;
    std::optional<FileId> fileid(std::string_view name) override;
};

}  // namespace stargen
