#pragma once

#include "kit/app/Clock.h"

namespace kit::app {

// Installs a clock for the lifetime of the guard, then restores the system clock.
class ClockGuard {
public:
    explicit ClockGuard(Clock& clock) { Clock::install(&clock); }
    ~ClockGuard() { Clock::install(nullptr); }
    ClockGuard(const ClockGuard&) = delete;
    ClockGuard& operator=(const ClockGuard&) = delete;
};

} // namespace kit::app
