#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dyn/Value.h"

namespace kit::app {
class Window;
struct LaunchOptions;
struct WindowConfig;
} // namespace kit::app

// The program entry: the application's meta, its one window, the event loop, and the
// root display object put on the window once the assets are known. Also the application's
// exit event, whose listeners run in the order they were added.
class ApplicationMain {
public:
    using ExitListener = std::function<void(int code)>;

    struct State {
        // The application's meta table, in the order it is written.
        std::vector<std::pair<std::string, std::string>> meta;
        // The record the window is made from, with its rendering context record.
        dyn::Value windowattributes;
        std::vector<ExitListener> exitlisteners;
        // Set by a listener that ends the process; later listeners do not run.
        bool ended = false;
        int exitcode = 0;
        // A player in code (tools/runsim): runs before every frame, and nothing is drawn.
        std::function<void()> autoplay;
        // Also the game's own command-line options.
        void reset();
    };
    static State& state();

    static constexpr const char* PACKAGENAME = "com.fenwhistle.rollmire";
    // The program's log file in the storage folder, written afresh by every start.
    static constexpr const char* LOGFILE = "rollmire.log";

    static int main(int argc, char** argv);
    // What main does once the options are read: the storage lock, the log file, the classes
    // and the game's start, then create.
    static int start(const kit::app::LaunchOptions& options);
    // Builds the application and runs it until it ends; returns the exit code.
    static int create(const dyn::Value& config, const kit::app::LaunchOptions& options);
    // The meta table and the window record with their fixed values.
    static void writemeta();
    static dyn::Value windowrecord();
    // Fields of config named like a window or context field replace that field.
    static void applyconfig(dyn::Value& record, const dyn::Value& config);
    static kit::app::WindowConfig windowconfig(const dyn::Value& record, bool headless);

    static void onexit(ExitListener listener);
    // A restart asked for while running starts last, once saves are written and the
    // storage lock is free.
    static void restartifscheduled();
    // The application's exit event with code; returns the code the process ends with.
    static int exit(int code);
    // A listener ends the process with code once the exit event is over.
    static void endprocess(int code);

    // Registers every class the game reaches by name.
    static void registerclasses();
    // --seed: one seed, one run, on any machine.
    static void fixrandomness(int seed);
};
