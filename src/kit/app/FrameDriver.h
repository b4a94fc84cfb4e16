#pragma once

#include <functional>

namespace kit::app {

class EventPump;
class Timers;

// The enter-frame loop. Each frame: pump events (a quit stops the loop with code 0), call
// the frame callback with the seconds passed since the previous frame (0 for the first),
// present, then fire the timers that fell due. Stops on quit, on stop(code), or after the
// frame limit with code 0. While it runs, SIGTERM or SIGINT stops it after the current
// frame with code 128 + the signal's number.
class FrameDriver {
public:
    using FrameFn = std::function<void(double seconds)>;
    using PresentFn = std::function<void(int frame)>;
    using BeforeFn = std::function<void(int frame)>;

    FrameDriver(EventPump& pump, Timers& timers);

    // Runs frames until stopped; returns the exit code.
    int run(const FrameFn& frame);
    // One frame; false once the loop has stopped.
    bool step(const FrameFn& frame);
    // Called after each frame callback with the frame's number from 1 (swap, screenshots).
    void setPresent(PresentFn present) { present_ = std::move(present); }
    // Called before each frame's events are pumped, with the coming frame's number from 1
    // (scripted input).
    void setBefore(BeforeFn before) { before_ = std::move(before); }
    // Wait so that frames start at least this many milliseconds apart; a swap that already
    // waited for the display leaves nothing to wait.
    void setPacing(double frameMs) { pacingMs_ = frameMs; }
    double pacing() const { return pacingMs_; }
    // 0: no limit.
    void setFrameLimit(int frames) { frameLimit_ = frames; }
    void stop(int exitCode);
    bool running() const { return running_; }
    int exitCode() const { return exitCode_; }
    int frames() const { return frames_; }
    int frameLimit() const { return frameLimit_; }

private:
    void pace();

    EventPump& pump_;
    Timers& timers_;
    PresentFn present_;
    BeforeFn before_;
    double pacingMs_ = 0;
    int frameLimit_ = 0;
    int frames_ = 0;
    int exitCode_ = 0;
    bool running_ = true;
    bool started_ = false;
    double lastMs_ = 0;
};

} // namespace kit::app
