#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace stargen {

enum class Written { Whole, NotOpened, Failed };

// Files, by their names in code page 437. What a call has written is in the file when it returns.
class Disk {
public:
    virtual ~Disk() = default;

    // Null when the file cannot be opened.
    virtual std::unique_ptr<std::istream> open(std::string_view name) = 0;
    // Creates the file, or empties it, and writes the bytes.
    virtual Written create(std::string_view name, std::string_view bytes) = 0;
    // Adds to an existing file: all of the bytes, or none.
    virtual Written append(std::string_view name, std::string_view bytes) = 0;
    // Keeps the first bytes of a file and drops the rest.
    virtual void truncate(std::string_view name, std::uintmax_t size) = 0;
    // Puts one file in the place of another in a single step.
    virtual bool rename(std::string_view from, std::string_view to) = 0;
    virtual void remove(std::string_view name) = 0;
    // One text for all the names that lead to one file, whether it exists yet or not.
    virtual std::string identity(std::string_view name) = 0;
};

class SystemDisk final : public Disk {
public:
    std::unique_ptr<std::istream> open(std::string_view name) override;
    Written create(std::string_view name, std::string_view bytes) override;
    Written append(std::string_view name, std::string_view bytes) override;
    void truncate(std::string_view name, std::uintmax_t size) override;
    bool rename(std::string_view from, std::string_view to) override;
    void remove(std::string_view name) override;
    std::string identity(std::string_view name) override;
};

}  // namespace stargen
