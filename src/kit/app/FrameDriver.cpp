#include "kit/app/FrameDriver.h"

#include "kit/app/Clock.h"
#include "kit/app/EventPump.h"
#include "kit/app/Timers.h"

namespace kit::app {

FrameDriver::FrameDriver(EventPump& pump, Timers& timers) : pump_(pump), timers_(timers) {}

int FrameDriver::run(const FrameFn& frame) {
    while (step(frame)) {
    }
    return exitCode_;
}

bool FrameDriver::step(const FrameFn& frame) {
    if (!running_) return false;
    if (!pump_.pump()) stop(0);
    if (!running_) return false;
    double now = Clock::current().nowMs();
    double seconds = started_ ? (now - lastMs_) / 1000.0 : 0.0;
    started_ = true;
    lastMs_ = now;
    frame(seconds);
    ++frames_;
    if (present_) present_(frames_);
    if (frameLimit_ > 0 && frames_ >= frameLimit_) stop(0);
    if (running_) timers_.runDue();
    return running_;
}

void FrameDriver::stop(int exitCode) {
    if (!running_) return;
    running_ = false;
    exitCode_ = exitCode;
}

}  // namespace kit::app
