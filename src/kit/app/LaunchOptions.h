#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit::app {

// The program's own command-line flags. The game's launch arguments (an argument that
// starts with one of GAME_ARGUMENTS, such as "mod=a,b") are kept, in order, in rest; any
// other argument is an error, so that a mistyped flag is not silently ignored.
struct LaunchOptions {
    static constexpr const char* GAME_ARGUMENTS[] = {
        "mod=", "testequipment=", "testenemy=", "testgold="};
    // What --cutscene NAME and --tutorial leave in rest.
    static constexpr const char* CUTSCENE = "cutscene=";
    static constexpr const char* TUTORIAL = "tutorial";
    // What --quickstart NAME and --testfight ENEMY leave in rest.
    static constexpr const char* QUICKSTART = "quickstart=";
    static constexpr const char* TESTFIGHT = "testfight=";
    // What --finalehero NAME leaves in rest: the finale's quick start plays as that hero.
    static constexpr const char* FINALEHERO = "finalehero=";
    // What --generator FILE leaves in rest: the run's dungeon comes from that script.
    static constexpr const char* GENERATOR = "generator=";
    // The largest --generator file read: a script, not a data dump.
    static constexpr std::uint64_t kMaxGeneratorBytes = 1u << 20;
    // What --report FILE leaves in rest: the game writes its state there as it ends.
    static constexpr const char* REPORT = "report=";

    bool headless = false;
    bool help = false;
    bool version = false;
    int frames = 0; // 0: run until quit
    // --seed: the game's generator starts from seed, and frames step 1/60 s each.
    bool seeded = false;
    int seed = 0;
    std::string screenshot;
    std::string input; // scripted input file
    std::vector<std::string> rest;

    // False with error set for a malformed or unknown flag.
    static bool parse(const std::vector<std::string>& args, LaunchOptions& out, std::string& error);
    static std::string usage(const std::string& program);
};

} // namespace kit::app
