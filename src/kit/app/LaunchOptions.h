#pragma once

#include <string>
#include <vector>

namespace kit::app {

// The program's own command-line flags. Arguments it does not know are kept, in order,
// for the game's options.
struct LaunchOptions {
    bool headless = false;
    bool help = false;
    bool version = false;
    int frames = 0; // 0: run until quit
    std::string screenshot;
    std::string input; // scripted input file
    std::vector<std::string> rest;

    // False with error set for a malformed flag.
    static bool parse(const std::vector<std::string>& args, LaunchOptions& out, std::string& error);
    static std::string usage(const std::string& program);
};

} // namespace kit::app
