/*
 * Chooses between the clock installed by the caller and a built-in SystemClock, which is made the
 * first time current() finds none installed.
 */
#include "kit/app/Clock.h"

#include <cmath>

#include "kit/app/SystemClock.h"

namespace kit::app {

namespace {

Clock* installed = nullptr;

} // namespace

std::int64_t Clock::timerMs() const { return static_cast<std::int64_t>(std::floor(nowMs())); }

Clock& Clock::current() {
    if (installed != nullptr) return *installed;
    static SystemClock system;
    return system;
}

void Clock::install(Clock* clock) { installed = clock; }

} // namespace kit::app
