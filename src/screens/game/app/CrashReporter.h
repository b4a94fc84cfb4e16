#pragma once

#include <string>

// The game's set-up of the crash reporter: a session of its own, the version text, the
// crash-log folder under the storage folder, and the alert that tells the player where the
// log lies. It takes over the framework's error path.
class CrashReporter {
public:
    static constexpr const char* PREFIX = "rollmire_";
    static constexpr const char* FOLDER = "crashlogs";
    static constexpr const char* TITLE = "Rollmire crashed :(";
    // "rollmire --crash-alert <log>": the alert of a copy that died on a fatal signal, which
    // restarts the program for it rather than show it from the signal handler.
    static constexpr const char* ALERTFLAG = "--crash-alert";

    static void install();
    // Shows the alert when the arguments ask for it; true when they did.
    static bool runalert(int argc, char** argv);
    // The alert's text for a log path.
    static std::string message(const std::string& logpath);
    // A path below "/Users/<name>" shown from "~", so the alert never shows the user's name.
    static std::string shownpath(const std::string& path);
    // Minimises a full-screen window, then shows the alert.
    static void alert(const std::string& logpath);
};
