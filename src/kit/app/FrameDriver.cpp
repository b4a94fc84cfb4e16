/*
 * Runs the frame loop: run() repeats step() until running_ goes false. A stop before the frame
 * callback skips that frame, while one during or after it still lets the frame be presented but
 * skips tweens and timers. The clock is read after the events are pumped, and that reading serves
 * both the callback's seconds and the next pace().
 */
#include "kit/app/FrameDriver.h"

#include <SDL2/SDL_timer.h>

#include "kit/app/Clock.h"
#include "kit/app/EventPump.h"
#include "kit/app/QuitSignal.h"
#include "kit/app/Timers.h"
#include "kit/tween/Tweens.h"

namespace kit::app {

FrameDriver::FrameDriver(EventPump& pump, Timers& timers) : pump_(pump), timers_(timers) {}

int FrameDriver::run(const FrameFn& frame) {
    // The destructor ends the signal watch even when a frame throws.
    struct Watch {
        Watch() { QuitSignal::watch(true); }
        ~Watch() { QuitSignal::watch(false); }
    } watch;
    while (step(frame)) {}
    return exitCode_;
}

bool FrameDriver::step(const FrameFn& frame) {
    if (!running_) return false;
    pace();
    if (before_) before_(frames_ + 1);
    if (!pump_.pump()) stop(0);
    if (QuitSignal::requested() != 0) stop(QuitSignal::exitCode());
    if (!running_) return false;
    double now = Clock::current().nowMs();
    double seconds = started_ ? (now - lastMs_) / 1000.0 : 0.0;
    started_ = true;
    lastMs_ = now;
    frame(seconds);
    ++frames_;
    if (present_) present_(frames_);
    if (frameLimit_ > 0 && frames_ >= frameLimit_) stop(0);
    if (QuitSignal::requested() != 0) stop(QuitSignal::exitCode());
    if (running_) {
        kit::tween::Tweens::shared().update();
        timers_.runDue();
    }
    return running_;
}

void FrameDriver::pace() {
    if (pacingMs_ <= 0 || !started_) return;
    // With 16 ms pacing and 10.5 ms gone, 5.5 are left and SDL_Delay gets 5.
    double wait = pacingMs_ - (Clock::current().nowMs() - lastMs_);
    if (wait >= 1) SDL_Delay(static_cast<Uint32>(wait));
}

void FrameDriver::stop(int exitCode) {
    // The first stop decides the exit code; later ones change nothing.
    if (!running_) return;
    running_ = false;
    exitCode_ = exitCode;
}

} // namespace kit::app
