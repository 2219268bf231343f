#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_id.h"

namespace stargen {

class Printer {
public:
    virtual ~Printer() = default;

    virtual std::string name() const = 0;
    virtual bool open() = 0;
    // The file that the open printer writes to, whatever its name.
    virtual std::optional<FileId> fileid() const = 0;
    // Whether the open printer is a device, which must be given time, rather than a plain file.
    virtual bool needspacing() const = 0;
    virtual bool write(std::string_view text) = 0;
    virtual void close() = 0;
    // Closes the printer and removes the file that opening it made, if it made one.
    virtual void discard() = 0;
};

// The device or file named by STARGEN_PRINTER, else the first parallel port. It is appended to.
class SystemPrinter final : public Printer {
public:
    SystemPrinter() = default;
    SystemPrinter(const SystemPrinter&) = delete;
    SystemPrinter& operator=(const SystemPrinter&) = delete;
    ~SystemPrinter() override { close(); }

    std::string name() const override;
    bool open() override;
    std::optional<FileId> fileid() const override;
    bool needspacing() const override;
    bool write(std::string_view text) override;
    void close() override;
    void discard() override;

private:
    int descriptor_ = -1;
    bool created_ = false;  // whether opening it made the file
};

}  // namespace stargen
