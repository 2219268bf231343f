/*
 * Reads lines from standard input and writes bytes to standard output, settling once, in the
 * constructor, whether both are terminals.
 */
#include "platform/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/descriptor.h"

namespace stargen {

SystemTerminal::SystemTerminal() : interactive_(isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0) {}

std::optional<int> SystemTerminal::windowrows() const {
    if (!interactive_) return std::nullopt;
    constexpr int usualrows = 25;
    winsize window{};
    // A terminal that reports no height counts as 25 rows, since an empty answer would mean
    // redirected input or output.
    return ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_row > 0 ? window.ws_row : usualrows;
}

bool SystemTerminal::write(std::string_view bytes) { return writeall(STDOUT_FILENO, bytes); }

// Reads byte by byte: what follows the line may be meant for the next of the five programs.
std::optional<std::string> SystemTerminal::readline() {
    constexpr std::size_t longest = 1024;
    std::string line;
    for (;;) {
        char byte = 0;
        const auto got = ::read(STDIN_FILENO, &byte, 1);
        if (got < 0 && errno == EINTR) continue;
        // A last line without a line end still counts.
        if (got <= 0 && line.empty()) return std::nullopt;
        if (got <= 0 || byte == '\n') return line;
        // The rest of an overlong line is read and dropped, so it does not turn up as the next
        // line.
        if (line.size() < longest) line += byte;
    }
}

void SystemTerminal::waitforinput() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    while (poll(&input, 1, -1) < 0 && errno == EINTR) {
    }
}

}  // namespace stargen
