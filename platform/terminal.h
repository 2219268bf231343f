#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stargen {

// The bytes that come from the keyboard and go to the display, in UTF-8.
class Terminal {
public:
    virtual ~Terminal() = default;

    // The height of the window that a person is looking at; nothing when input or output is redirected.
    virtual std::optional<int> windowrows() const = 0;
    virtual bool write(std::string_view bytes) = 0;
    // The next line without its line end; nothing at the end of the input.
    virtual std::optional<std::string> readline() = 0;
    // Returns once there is something to read, and leaves it unread.
    virtual void waitforinput() = 0;
};

// Standard input and output. Line editing is left to the terminal, whose modes are never changed.
class SystemTerminal final : public Terminal {
public:
    SystemTerminal();

    std::optional<int> windowrows() const override;
    bool write(std::string_view bytes) override;
    std::optional<std::string> readline() override;
    void waitforinput() override;

private:
    bool interactive_;
};

}  // namespace stargen
