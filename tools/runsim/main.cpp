// runsim: plays whole runs of our data on the real screens, headless and on the fake clock,
// with a simple player (the way to the stairs, the first-fit player in fights, the first of
// its buttons elsewhere), and prints one line per run. A content maker runs it after editing
// data/; it fails when a run had a script error or ended neither won nor lost. Each run's
// seed goes to the program as its --seed would, mixed there (SeedMix).
//
//   runsim --character NAME|all --episode N --seed N --runs K

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../common/ToolOptions.h"
#include "game/app/ApplicationMain.h"
#include "game/sim/FightSimulator.h"
#include "game/sim/RunPlayer.h"
#include "kit/app/LaunchOptions.h"
#include "kit/log/Log.h"
#include "kit/sys/BaseFolder.h"

namespace {

struct Options {
    std::string character = "all";
    std::int32_t episode = 1;
    std::int32_t seed = 1;
    std::int32_t runs = 1;
};

constexpr std::string_view usage =
    "usage: runsim --character NAME|all --episode N --seed N --runs K";

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view key = argv[i], value = argv[i + 1];
        if (key == "--character")
            o.character = value;
        else if (key == "--episode") {
            if (!ToolOptions::number(value, o.episode) || o.episode < 1) return false;
        } else if (key == "--seed") {
            if (!ToolOptions::seed(value, o.seed)) return false;
        } else if (key == "--runs") {
            if (!ToolOptions::number(value, o.runs) || o.runs < 1) return false;
        } else
            return false;
    }
    return argc % 2 == 1;
}

// The characters with an episode of that level, in the episode table's order.
std::vector<std::string> characters(std::int32_t episode) {
    std::ifstream in(kit::sys::BaseFolder::folder() + "data/text/episodes.csv");
    std::vector<std::string> out;
    std::string row;
    std::getline(in, row);
    while (std::getline(in, row)) {
        std::istringstream cells(row);
        std::string name, level;
        std::getline(cells, name, ',');
        std::getline(cells, level, ',');
        std::int32_t n = 0;
        if (ToolOptions::number(level, n) && n == episode) out.push_back(name);
    }
    return out;
}

// A storage folder of its own for a run: the language chosen and the tutorial done.
std::filesystem::path freshstorage() {
    std::string folder = (std::filesystem::temp_directory_path() / "runsim-XXXXXX").string();
    if (!mkdtemp(folder.data())) return {};
    std::ofstream(std::filesystem::path(folder) / "rollmire.json")
        << R"({"tutorialcomplete":"true","version":"v1.2"})";
    std::ofstream(std::filesystem::path(folder) / "rollmirelanguage.json")
        << R"({"language":"en","languageselected":"true","languageversion":"3"})";
    return folder;
}

// In a child process, so that every run starts from a program of its own: 0 for a run won
// or lost without a script error.
int playone(const std::string& character, std::int32_t episode, std::int32_t seed) {
    const std::filesystem::path storage = freshstorage();
    if (storage.empty()) {
        kit::log::Log::error("runsim: no storage folder for the run");
        return 1;
    }
    setenv("ROLLMIRE_STORAGE", storage.c_str(), 1);
    kit::app::LaunchOptions options;
    options.headless = true;
    options.seeded = true;
    options.seed = seed;
    RunPlayer::Result result;
    {
        RunPlayer player(character, episode, seed);
        ApplicationMain::state().autoplay = [&player] { player.frame(); };
        ApplicationMain::start(options);
        result = player.result();
    }
    if (result.result.empty()) result.result = "ended by the program";
    kit::log::Log::write(RunPlayer::line(result));
    for (const std::string& e : result.errors) kit::log::Log::write("    " + e);
    std::filesystem::remove_all(storage);
    const bool over = result.result == "won" || result.result == "lost";
    return over && result.scripterrors == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        kit::log::Log::error(std::string(usage));
        return 2;
    }
    const std::vector<std::string> names =
        o.character == "all" ? characters(o.episode) : std::vector<std::string>{o.character};
    if (names.empty()) {
        kit::log::Log::error("runsim: no character has an episode " + std::to_string(o.episode));
        return 1;
    }
    int failed = 0;
    for (const std::string& name : names)
        for (std::int32_t k = 0; k < o.runs; ++k) {
            std::fflush(stdout);
            const pid_t child = fork();
            if (child == 0) _exit(playone(name, o.episode, FightSimulator::fightseed(o.seed, k)));
            int status = 0;
            if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
                kit::log::Log::error("runsim: the run of " + name + " ended abnormally");
                ++failed;
                continue;
            }
            failed += WEXITSTATUS(status) != 0;
        }
    return failed > 0 ? 1 : 0;
}
