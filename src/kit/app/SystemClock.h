#pragma once

#include <cstdint>

#include "kit/app/Clock.h"

namespace kit::app {

// Wall-clock time from SDL's high-resolution counter, counted from construction.
class SystemClock : public Clock {
public:
    SystemClock();
    double nowMs() const override;

private:
    std::uint64_t start_;
    double ticksPerMs_;
};

} // namespace kit::app
