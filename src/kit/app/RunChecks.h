#pragma once

#include <string>

#include "kit/app/FakeClock.h"
#include "kit/app/InputScript.h"
#include "kit/app/LaunchOptions.h"

namespace kit::app {

class FrameDriver;
class Window;

// What the program's check flags add to its frame loop: the frame limit, scripted input
// before each frame, the screenshot of the last frame, and presenting each frame.
// A frame-limited or seeded run plays on a clock that moves exactly 1/60 s per frame: unpaced
// frames would otherwise pass in microseconds and a fixed-step scene would barely update,
// and the same check would see different frames on different machines.
class RunChecks {
public:
    // Reads the input script, if any; false with error naming the file and line.
    bool prepare(const LaunchOptions& options, std::string& error);
    // What the script's button, screen and seed steps ask of the game.
    void setHooks(InputScript::Hooks hooks) { script_.setHooks(std::move(hooks)); }
    // Wires the checks into the driver; window must outlive the loop. A script step that
    // fails stops the loop with exit code 1.
    void attach(FrameDriver& driver, Window& window);
    // Paces the attached driver for a frame rate, as a display running at that rate would:
    // frame-limited checks stay flat out; any other run waits out what a frame leaves of its
    // time, vsync or not. A rate below 1 means the display's own.
    void pace(FrameDriver& driver, int fps) const;
    // After the loop ends with code: takes the screenshot when no frame limit chose the
    // last frame, and turns a failed screenshot or script step into exit code 1.
    int finish(int code);
    // Whether the frame under way is to be drawn. With ROLLMIRE_DRAW=shots in the environment
    // a scripted run draws only the frames it writes to a file: the game runs alike either
    // way, and the software renderer's frames are most of a long replay's time.
    bool drawsFrame() const;
    ~RunChecks();

private:
    void capture();
    void write(const std::string& file);
    // Frame-limited, seeded or reseeded by the script: one frame, 1/60 s.
    bool fixedSteps() const;
    static bool drawOnlyShotsRequested();

    LaunchOptions options_;
    InputScript script_;
    FakeClock clock_;
    bool clockInstalled_ = false;
    Window* window_ = nullptr;
    bool captured_ = false;
    bool failed_ = false;
    bool drawOnlyShots_ = false;
    int frame_ = 0;
};

} // namespace kit::app
