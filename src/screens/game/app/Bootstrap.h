#pragma once

#include <string>

#include "lumenkit/Load.h"

namespace dyn {
class Class;
}

// The order in which the program comes up: the mods are found and loaded first, so every
// later read sees their files; then the framework starts. Also the two safety nets: the
// fatal-error message when no GPU context can be had, and the clean-up of loaded
// resources when the application exits.
class Bootstrap : public lumenkit::Load {
public:
    static constexpr const char* FATALTITLE = "Rollmire";

    explicit Bootstrap(kit::app::Window& window);

    void start() override;

    // During play (the GPU context failing after start-up) the stage is dimmed under the
    // message and the frame loop goes on. Before that the platform's message box shows it and
    // the program ends with code 1: without a GPU context nothing else can be shown.
    static void stopWithFatalError(const std::string& message);
    static void onExit(int code);
    // The mods' change log beside the program.
    static std::string getPathToChangelog();
    // The message for a GPU context that could not be made, with the platform's reason.
    static std::string contextmessage(const std::string& reason);

    // "Bootstrap": onExit, stopWithFatalError and getPathToChangelog by name.
    static const dyn::Class& reflection();
};
