#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kit::sys {

// The crash reporter's platform half. Once installed, an uncaught error (a terminate) or a
// fatal signal writes one log into the chosen folder (session id, version text, the error
// and a stack trace) and ends the process with a non-zero status. Nothing else runs on the
// way out, so no half-made state is saved. After an uncaught error the after-crash call
// runs with the log's path; a fatal signal leaves the process in no state to run it, so the
// handler only starts the alert command in a fresh process of its own.
class CrashLog {
public:
    using AfterCrash = std::function<void(const std::string& logpath)>;

    // folder: where logs go, created when missing; empty: no log is written.
    static void install(const std::string& folder, const std::string& session,
                        const std::string& version, AfterCrash after);
    // The program and arguments started after a fatal signal, with the log's path added as
    // the last argument; empty: nothing is started.
    static void setalertcommand(std::vector<std::string> command);
    // Back to the default handlers; forgets the settings (tests).
    static void uninstall();
    static bool installed();

    // prefix + the local date and time + the process id.
    static std::string sessionid(const std::string& prefix);
    // Where this session's log goes; empty when there is no folder.
    static std::string logpath();
    // This program's own file, to start it again; empty when it cannot be found.
    static std::string programpath();

    // Writes the log for error, runs the after-crash call and exits with code 1.
    [[noreturn]] static void fail(const std::string& error);
    // Writes the log alone; false when it could not be written.
    static bool write(const std::string& error);
    // True once this process has crashed: whatever still runs must not save.
    static bool crashed();
};

} // namespace kit::sys
