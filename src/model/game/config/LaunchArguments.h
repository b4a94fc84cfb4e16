#pragma once

#include <string>
#include <vector>

// The game's own command-line options ("mod=", "testenemy=", "generator=", ...) the program
// started with: the rules read those meant for them without knowing the start-up chain.
struct LaunchArguments {
    std::vector<std::string> arguments;
    void reset() { *this = LaunchArguments(); }
    static LaunchArguments& current();
};
