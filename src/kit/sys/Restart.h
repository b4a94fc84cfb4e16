#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kit::sys {

// Starts the running program again as a new process. The arguments travel as an argument
// vector, never through a shell, so a mod list with blanks stays one argument. The caller
// ends this process afterwards; it should have saved and let the storage lock go first, or
// the new copy finds the folder taken. With ROLLMIRE_NORESTART=1 nothing is started and
// the line "Restart: " + the arguments goes to the log (scripted runs check it).
class Restart {
public:
    static constexpr const char* ENVIRONMENT = "ROLLMIRE_NORESTART";
    // Starts program with args (without the program's own name); true when it started.
    using Launcher =
        std::function<bool(const std::string& program, const std::vector<std::string>& args)>;

    static bool run(const std::vector<std::string>& args);
    // Keeps args for runScheduled, which the program calls once it has ended everything
    // else (saves written, storage let go).
    static void schedule(std::vector<std::string> args);
    static bool scheduled();
    // run of the scheduled arguments, once; false when none were scheduled.
    static bool runScheduled();
    // posix_spawn of program with argv[0] = program; does not wait for it.
    static bool spawn(const std::string& program, const std::vector<std::string>& args);
    // The running program's file (/proc/self/exe resolved).
    static std::string programPath();
    // Replaces the launcher (tests); an empty one restores spawn.
    static void setLauncher(Launcher launcher);
    static void reset();
};

} // namespace kit::sys
