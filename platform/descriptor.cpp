/*
 * Writes a whole text to a descriptor in as many calls as needed, and turns two write signals into
 * plain errors.
 */
#include "platform/descriptor.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace stargen {

bool writeall(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        // Zero progress would keep the loop going, and it sets no errno.
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

void ignorewritesignals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace stargen
