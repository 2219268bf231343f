// Files whose failures are run-time errors.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/disk.h"

namespace stargen {

inline constexpr std::string_view settingsfilename = "stargen.def";
inline constexpr std::string_view racefilename = "dmraces.def";
inline constexpr std::string_view templatefilename = "CHARACT.TEM";

// A file that is read from beginning to end. Reading past its end is error 100, and a read that fails is error 5.
class InputFile {
public:
    // A missing file is error 2, and one that cannot be read for another reason error 5.
    InputFile(Disk& disk, std::string_view name);
    // None for a missing file.
    static std::optional<InputFile> ifpresent(Disk& disk, std::string_view name);

    const std::string& name() const { return name_; }
    bool atend();
    unsigned char readbyte();
    // The next line without its CR LF or LF. The last line of a file may lack them.
    std::string readline();
    // Like `readline`, for a file in which a line without its end has been cut off.
    std::string readwholeline();

private:
    InputFile(std::unique_ptr<FileReader> reader, std::string_view name);
    // Reads on to the end of the line and past it; false when the file ends first.
    bool takeline(std::string& line);
    [[noreturn]] void endedearly() const;

    std::unique_ptr<FileReader> reader_;
    std::string name_;
    std::string block_;
    std::size_t taken_ = 0;  // of the block
};

// The words give the system's reason, and may say more of what the failure left behind.
[[noreturn]] void writefailed(std::string_view name, const Failure& failure, std::string_view consequence = "");

// The future contents of a file, written out beside it under a name that no file held. The file itself is untouched
// until `commit`, and no other file ever.
class Draft {
public:
    Draft(Disk& disk, std::string_view name, std::string_view bytes);
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft();

    void commit();

private:
    friend std::optional<std::string> replacenamedfile(Disk& disk, std::string_view name, std::string_view bytes);
    struct MayBeUnopened {};
    // Where no draft can be opened, there is none, and no error.
    Draft(Disk& disk, std::string_view name, std::string_view bytes, MayBeUnopened);
    // None where the draft took the file's place.
    std::optional<Failure> putinplace();

    Disk& disk_;
    std::string name_;
    std::optional<std::string> draftname_;  // while there is a draft of this run's to put in place or remove
    std::optional<Failure> unopened_;       // why there is none
};

// Gives the file new contents; after a failure it still has the old ones.
void replacefile(Disk& disk, std::string_view name, std::string_view bytes);
// The same for a file that the user named, except that where another name may do, nothing changes and the reason is
// given. None once the file is written.
std::optional<std::string> replacenamedfile(Disk& disk, std::string_view name, std::string_view bytes);
void appendfile(Disk& disk, std::string_view name, std::string_view bytes);

}  // namespace stargen
