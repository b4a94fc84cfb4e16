// runsim: plays whole runs of our data on the real screens, headless and on the fake clock,
// with a simple player (the way to the stairs, the first-fit player in fights, the first of
// its buttons elsewhere), and prints one line per run. A content maker runs it after editing
// data/; it fails when a run had a script error or ended neither won nor lost. Each run's
// seed goes to the program as its --seed would, mixed there (SeedMix).
//
//   runsim --character NAME|all --episode N|all --seed N --runs K
//          [--player firstfit|search|both] [--iterations N] [--jobs N] [--report FILE]
//          [--jester FLOOR] [mod=ID,... [--mods FOLDER]]
// mod= loads mods as the game's argument does, from FOLDER (else the mods folder beside the
// program), so that a new fighter or card is met in whole runs.
// --player search plays the fights with the searching player (SearchController), "both"
// plays every run with each; --report writes the runs' Markdown tables (SimReport).
// --jobs plays that many runs at once; the report is the same whatever their number, only
// the runs' lines come in the order they end. --jester makes every run a jester run whose
// jester waits on that floor (2 to 6), as the jester quest's stage of that number does, so
// that he is measured with the kit a hero brings to his floor.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../common/ReportFile.h"
#include "../common/ToolOptions.h"
#include "game/app/ApplicationMain.h"
#include "game/config/BuildConfig.h"
#include "game/sim/FightSimulator.h"
#include "game/sim/PlayerChoice.h"
#include "game/sim/RunPlayer.h"
#include "game/sim/SimReport.h"
#include "kit/app/LaunchOptions.h"
#include "kit/audio/Device.h"
#include "kit/log/Log.h"
#include "kit/sys/BaseFolder.h"

namespace {

struct Options {
    std::string character = "all";
    // 0: every level, 1 to 7.
    std::int32_t episode = 1;
    std::int32_t seed = 1;
    std::int32_t runs = 1;
    std::vector<PlayerChoice> players{PlayerChoice()};
    std::int32_t iterations = SearchController::ITERATIONS;
    std::int32_t jobs = 1;
    std::string report;
    // The floor of every run's jester; -1 for runs as the first game ever plays them.
    std::int32_t jester = -1;
    // "mod=ID,...", the game's own argument, as given; empty for the shipped data alone.
    std::string mods;
    // Where they are: the mods folder beside the program unless named.
    std::string modfolder;
    // Each run's story printed below its line.
    bool verbose = false;
};

constexpr std::string_view usage =
    "usage: runsim --character NAME|all --episode N|all --seed N --runs K "
    "[--player firstfit|search|both] [--iterations N] [--jobs N] [--report FILE] "
    "[--jester FLOOR] [--verbose] [mod=ID,... [--mods FOLDER]]";

// More children at once than any machine here has cores gains nothing.
constexpr std::int32_t MAX_JOBS = 256;

constexpr std::int32_t LEVELS = 7;

bool parse(int argc, char** argv, Options& o) {
    int words = argc;
    const auto flag = [](std::string_view word) {
        return word.starts_with("mod=") || word == "--verbose";
    };
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with("mod=")) o.mods = argv[i];
        if (std::string_view(argv[i]) == "--verbose") o.verbose = true;
        if (flag(argv[i])) --words;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        if (flag(argv[i])) {
            --i;
            continue;
        }
        const std::string_view key = argv[i], value = argv[i + 1];
        if (key == "--character")
            o.character = value;
        else if (key == "--episode" && value == "all")
            o.episode = 0;
        else if (key == "--episode") {
            if (!ToolOptions::number(value, o.episode) || o.episode < 1) return false;
        } else if (key == "--player") {
            if (!PlayerChoice::chooseall(value, o.players)) return false;
        } else if (key == "--iterations") {
            if (!ToolOptions::number(value, o.iterations) || o.iterations < 1 ||
                o.iterations > SearchController::MAXITERATIONS)
                return false;
        } else if (key == "--jobs") {
            if (!ToolOptions::number(value, o.jobs) || o.jobs < 1 || o.jobs > MAX_JOBS)
                return false;
        } else if (key == "--report") {
            o.report = value;
        } else if (key == "--mods") {
            o.modfolder = value;
        } else if (key == "--jester") {
            if (!ToolOptions::number(value, o.jester) || o.jester < 2 || o.jester > 6) return false;
        } else if (key == "--seed") {
            if (!ToolOptions::seed(value, o.seed)) return false;
        } else if (key == "--runs") {
            if (!ToolOptions::number(value, o.runs) || o.runs < 1) return false;
        } else
            return false;
    }
    for (auto& p : o.players) p.iterations = o.iterations;
    return words % 2 == 1;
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

bool hasepisode(const std::string& character, std::int32_t episode) {
    for (const std::string& name : characters(episode))
        if (std::equal(name.begin(), name.end(), character.begin(), character.end(),
                       [](unsigned char a, unsigned char b) {
                           return std::tolower(a) == std::tolower(b);
                       }))
            return true;
    return false;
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

// The run's own records for the report, appended to the parent's file.
void writerecords(const RunPlayer::Result& r, const PlayerChoice& choice, const std::string& file) {
    std::ofstream out(file, std::ios::app);
    for (const auto& f : r.fights)
        out << SimReport::line(SimReport::Fight{choice.name(), r.character, r.episode, f.fighter,
                                                f.won, f.turns, f.damage, f.health, f.boss})
            << "\n";
    out << SimReport::line(
               SimReport::Run{choice.name(), r.character, r.episode, r.result == "won", r.floors})
        << "\n";
}

// The run's storage names the mods folder as the game's mod manager saves it.
void savemodfolder(const std::filesystem::path& storage, const std::string& folder) {
    std::string quoted;
    for (const char c : folder) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    std::ofstream(storage / "rollmire_mods.json") << "{\"path\":\"" << quoted << "\"}";
}

// In a child process, so that every run starts from a program of its own: 0 for a run won
// or lost without a script error.
int playone(const std::string& character, std::int32_t episode, std::int32_t seed,
            const PlayerChoice& choice, std::int32_t jester, const std::string& records,
            const Options& o) {
    const std::filesystem::path storage = freshstorage();
    if (storage.empty()) {
        kit::log::Log::error("runsim: no storage folder for the run");
        return 1;
    }
    if (!o.modfolder.empty()) savemodfolder(storage, o.modfolder);
    const std::string& mods = o.mods;
    setenv("ROLLMIRE_STORAGE", storage.c_str(), 1);
    // A seeded start leaves the run's own jester floor alone; the developer switch of the
    // same meaning puts him there.
    BuildConfig::state().debug_testjester = jester;
    // The runs play nothing aloud: a mixer on the wall clock would make their cost the
    // machine's load.
    kit::audio::Device::stayOff();
    kit::app::LaunchOptions options;
    options.headless = true;
    options.seeded = true;
    options.seed = seed;
    // The game's own argument: its mods load from the mods folder beside the program.
    if (!mods.empty()) options.rest.push_back(mods);
    RunPlayer::Result result;
    {
        RunPlayer player(character, episode, seed, choice, o.verbose);
        ApplicationMain::state().autoplay = [&player] { player.frame(); };
        ApplicationMain::start(options);
        result = player.result();
    }
    if (result.result.empty()) result.result = "ended by the program";
    kit::log::Log::write(RunPlayer::line(result));
    for (const std::string& e : result.errors) kit::log::Log::write("    " + e);
    for (const std::string& l : result.story) kit::log::Log::write("    " + l);
    std::filesystem::remove_all(storage);
    const bool over = result.result == "won" || result.result == "lost";
    if (!records.empty()) writerecords(result, choice, records);
    return over && result.scripterrors == 0 && result.lockups == 0 ? 0 : 1;
}

// One run to play: who, which episode, with which player, and its place among the runs.
struct Job {
    std::string character;
    std::int32_t episode = 1;
    PlayerChoice choice;
    std::int32_t run = 0;
};

// Each run leaves its records in a file of its own, so that runs played at once cannot mix
// their lines; the parent joins them in the runs' order.
std::string partfile(const std::string& records, std::size_t index) {
    return records.empty() ? std::string() : records + "." + std::to_string(index);
}

// Waits for whichever of the running children ends first, so that a long run does not hold
// the slots of those that ended after it; true when it ended with an error or abnormally.
bool reapany(std::map<pid_t, std::string>& running) {
    int status = 0;
    const pid_t child = waitpid(-1, &status, 0);
    const auto at = running.find(child);
    if (at == running.end()) {
        kit::log::Log::error("runsim: lost track of a run");
        running.clear();
        return true;
    }
    const std::string character = at->second;
    running.erase(at);
    if (!WIFEXITED(status)) {
        kit::log::Log::error("runsim: the run of " + character + " ended abnormally");
        return true;
    }
    return WEXITSTATUS(status) != 0;
}

// Every run in a child process of its own, at most `jobs` at once; how many failed.
int playall(const std::vector<Job>& jobs, const Options& o, const std::string& records) {
    int failed = 0;
    std::map<pid_t, std::string> running;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (static_cast<std::int32_t>(running.size()) >= o.jobs) failed += reapany(running);
        const Job& j = jobs[i];
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0)
            _exit(playone(j.character, j.episode, FightSimulator::fightseed(o.seed, j.run),
                          j.choice, o.jester, partfile(records, i), o));
        if (child < 0) {
            kit::log::Log::error("runsim: the run of " + j.character + " could not start");
            ++failed;
            continue;
        }
        running.emplace(child, j.character);
    }
    while (!running.empty()) failed += reapany(running);
    return failed;
}

// The runs' own record files, joined in the runs' order.
void joinrecords(const std::string& records, std::size_t count) {
    std::ofstream out(records, std::ios::trunc);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string part = partfile(records, i);
        std::ifstream in(part);
        out << in.rdbuf();
        in.close();
        std::filesystem::remove(part);
    }
}

// The report's chart beside it: its path with .svg for its extension.
std::string chartpath(const std::string& report) {
    return std::filesystem::path(report).replace_extension(".svg").string();
}

// The records every run left, as Markdown at the report's path and its chart beside it; why it
// cannot be written, or empty.
std::string writereport(const std::string& records, const std::string& path, int argc,
                        char** argv) {
    SimReport report;
    std::ifstream in(records);
    for (std::string line; std::getline(in, line);) report.addline(line);
    std::string command = "runsim";
    for (int i = 1; i < argc; ++i) command += std::string(" ") + argv[i];
    const std::string why = ReportFile::write(path, report.markdown("Runs", command));
    return why.empty() ? ReportFile::write(chartpath(path), report.chart(command)) : why;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        kit::log::Log::error(std::string(usage));
        return 2;
    }
    const std::string records = o.report.empty() ? std::string() : o.report + ".records";
    for (const std::string& file :
         {o.report, records, o.report.empty() ? std::string() : chartpath(o.report)}) {
        const std::string why = file.empty() ? std::string() : ReportFile::unwritable(file);
        if (!why.empty()) {
            kit::log::Log::error("runsim: cannot write the report " + file + ": " + why);
            return 1;
        }
    }
    const std::int32_t first = o.episode == 0 ? 1 : o.episode;
    const std::int32_t last = o.episode == 0 ? LEVELS : o.episode;
    std::vector<Job> jobs;
    for (std::int32_t episode = first; episode <= last; ++episode) {
        const std::vector<std::string> names =
            o.character == "all" ? characters(episode) : std::vector<std::string>{o.character};
        // Every episode of one hero: the levels it has, not the finale's seventh it lacks.
        if (o.episode == 0 && o.character != "all" && !hasepisode(o.character, episode)) continue;
        if (names.empty()) {
            kit::log::Log::error("runsim: no character has an episode " + std::to_string(episode));
            return 1;
        }
        for (const PlayerChoice& choice : o.players)
            for (const std::string& name : names)
                for (std::int32_t k = 0; k < o.runs; ++k)
                    jobs.push_back({name, episode, choice, k});
    }
    const int failed = playall(jobs, o, records);
    if (!records.empty()) joinrecords(records, jobs.size());
    if (!o.report.empty()) {
        const std::string why = writereport(records, o.report, argc, argv);
        if (!why.empty()) {
            kit::log::Log::error("runsim: cannot write the report " + o.report + ": " + why);
            std::filesystem::remove(records);
            return 1;
        }
        std::filesystem::remove(records);
    }
    return failed > 0 ? 1 : 0;
}
