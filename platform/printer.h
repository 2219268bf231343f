#pragma once

#include <string>
#include <string_view>

namespace stargen {

class Printer {
public:
    virtual ~Printer() = default;

    virtual std::string name() const = 0;
    virtual bool open() = 0;
    // Whether the open printer is a device, which must be given time, rather than a plain file.
    virtual bool needspacing() const = 0;
    virtual bool write(std::string_view text) = 0;
    virtual void close() = 0;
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
    bool needspacing() const override;
    bool write(std::string_view text) override;
    void close() override;

private:
    int descriptor_ = -1;
};

}  // namespace stargen
