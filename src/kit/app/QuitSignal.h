#pragma once

namespace kit::app {

// SIGTERM and SIGINT end the program promptly at any point. While no frame loop is
// watching (start-up, shut-down) a signal ends the process at once, as it would by
// default: nothing is half-written then, since every file is written whole and renamed.
// While a loop watches, the signal asks it to stop cleanly after the current frame, and a
// second signal ends the process at once. Install before anything slow.
class QuitSignal {
public:
    static void install();
    // The signal that asked the loop to stop, or 0.
    static int requested();
    // The exit code for a stop the signal asked for (128 + its number).
    static int exitCode();
    // The frame loop calls this as it starts (true) and ends (false) watching.
    static void watch(bool watching);
    // Forgets a request (tests).
    static void reset();
};

} // namespace kit::app
