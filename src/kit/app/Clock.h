#pragma once

#include <cstdint>

namespace kit::app {

// The one source of time for the platform timer, frame times, timers and tweens.
// Time is in milliseconds since the clock started. The installed clock is what everyone
// reads; tests install a FakeClock and advance it by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
    // Whole milliseconds, as the platform's millisecond timer reports them.
    std::int64_t timerMs() const;

    // The installed clock; the system clock unless another one is installed.
    static Clock& current();
    // Installs clock as the current one; null restores the system clock. The caller keeps
    // ownership and must uninstall it before destroying it.
    static void install(Clock* clock);
};

} // namespace kit::app
