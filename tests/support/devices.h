// Devices that live in memory.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "core/base/dice.h"
#include "platform/clock.h"
#include "platform/disk.h"
#include "platform/printer.h"
#include "platform/terminal.h"

namespace stargen::test {

// Thrown when a dialogue goes on far longer than any character needs.
struct Hang : std::logic_error {
    using std::logic_error::logic_error;
};

class ScriptedTerminal final : public Terminal {
public:
    std::optional<int> windowrows() const override { return rows; }
    bool write(std::string_view bytes) override;
    std::optional<std::string> readline() override { return keyboard(); }
    void waitforinput() override {}

    std::optional<int> rows;
    std::function<std::optional<std::string>()> keyboard;
    std::string transcript;
};

// Gives the loaded draws first, then those of its seed.
class LoadedDice final : public Dice {
public:
    using Dice::Dice;

    std::deque<int> loaded;  // each as `random` returns it, from 0
    long drawsleft = 2'000'000;
    // Told of each draw.
    std::function<void()> ondraw;

private:
    int draw(int count) override;
};

class StoppedClock final : public Clock {
public:
    std::uint64_t seed() override { return 0; }
    void pause(std::chrono::milliseconds time) override { paused += time; }

    std::chrono::milliseconds paused{0};
};

class MemoryDisk;

// Prints on paper of its own. It is the file of the disk that has its name, if there is one, and else a device apart.
class PaperPrinter final : public Printer {
public:
    explicit PaperPrinter(MemoryDisk& disk) : disk_(disk) {}

    std::string name() const override { return device; }
    bool open() override { return online; }
    std::optional<FileId> fileid() const override;
    bool needspacing() const override { return isdevice; }
    bool write(std::string_view text) override;
    void close() override {}
    void discard() override {}

    bool online = true, isdevice = false, jammed = false;
    std::string device = "LPT1", paper;

private:
    MemoryDisk& disk_;
};

// One folder: a name with a "/" in it, other than a leading "./", cannot be created. Once the changes left are used up,
// the disk is full.
class MemoryDisk final : public Disk {
public:
    Opened open(std::string_view name) override;
    Written create(std::string_view name, std::string_view bytes) override;
    Written append(std::string_view name, std::string_view bytes) override;
    bool truncate(std::string_view name, std::uintmax_t size) override;
    std::optional<Failure> rename(std::string_view from, std::string_view to) override;
    void remove(std::string_view name) override;
    std::string identity(std::string_view name) override;
    // A file keeps its number while it keeps its name.
    std::optional<FileId> fileid(std::string_view name) override;

    std::map<std::string, std::string> files;
    // How many more changes succeed. The ones after them fail, as on a full disk, or as if the program were killed.
    std::optional<int> changesleft;
    bool killed = false;
    // Whether a failed append has added all of its bytes none the less, as when only the closing of the file fails.
    bool appendsallbytes = false;
    // Files that are there but cannot be opened, with the reason.
    std::map<std::string, std::string> unreadable;
    // Files whose reading fails, as on a bad disk, once so many of their bytes have been read.
    std::map<std::string, std::size_t> failingafter;
    // Files that cannot be cut back.
    std::set<std::string> uncuttable;
    // Told the new name of each file put in place by a rename.
    std::function<void(std::string_view)> onrename;
    // Told the name of each file added to.
    std::function<void(std::string_view)> onappend;

private:
    bool maychange();

    std::map<std::string, std::uintmax_t> numbers_;
};

}  // namespace stargen::test
