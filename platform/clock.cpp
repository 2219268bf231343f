#include "platform/clock.h"

#include <unistd.h>

#include <thread>

namespace stargen {

// The process number sets apart two runs that read the clock at the same tick.
std::uint64_t SystemClock::seed() {
    const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(now.count()) ^ static_cast<std::uint64_t>(getpid()) << 40;
}

void SystemClock::pause(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

}  // namespace stargen
