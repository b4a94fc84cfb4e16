/*
 * Counts thirds of a millisecond as integers and divides only when read: 60 frames make 3000
 * thirds, or 1000 ms.
 */
#include "kit/app/FakeClock.h"

namespace kit::app {

double FakeClock::nowMs() const { return static_cast<double>(thirds_) / 3.0; }

void FakeClock::advanceMs(std::int64_t ms) { thirds_ += ms * 3; }

void FakeClock::advanceThirds(std::int64_t thirds) { thirds_ += thirds; }

void FakeClock::advanceFrames(std::int64_t frames) { thirds_ += frames * kThirdsPerFrame; }

} // namespace kit::app
