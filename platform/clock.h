#pragma once

#include <chrono>
#include <cstdint>

namespace stargen {

class Clock {
public:
    virtual ~Clock() = default;

    // A number that differs from run to run.
    virtual std::uint64_t seed() = 0;
    virtual void pause(std::chrono::milliseconds time) = 0;
};

class SystemClock final : public Clock {
public:
    std::uint64_t seed() override;
    void pause(std::chrono::milliseconds time) override;
};

}  // namespace stargen
