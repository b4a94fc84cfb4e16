#pragma once

#include <cstdint>

#include "kit/app/Clock.h"

namespace kit::app {

// A clock that only moves when told to. Time is kept in whole thirds of a millisecond, so
// that frames of exactly 1/60 s (50 thirds) add up without drift.
class FakeClock : public Clock {
public:
    static constexpr std::int64_t kThirdsPerFrame = 50;

    double nowMs() const override;
    void advanceMs(std::int64_t ms);
    void advanceThirds(std::int64_t thirds);
    // Advances by frames of exactly 1/60 s.
    void advanceFrames(std::int64_t frames);
    std::int64_t thirds() const { return thirds_; }

private:
    std::int64_t thirds_ = 0;
};

} // namespace kit::app
