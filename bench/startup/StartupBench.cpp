// The real program run as a child process: its start-up to the first frame
// (`rollmire --headless --frames 1`, from spawn to exit), and its memory on an idle title.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program headless for that many frames; its exit status, and its peak resident
// memory in kilobytes when asked.
int runprogram(int frames = 1, long* peakkb = nullptr) {
    std::vector<std::string> args = {ROLLMIRE_PROGRAM, "--headless", "--frames",
                                     std::to_string(frames)};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
    pid_t pid = 0;
    int status = -1;
    rusage usage{};
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        wait4(pid, &status, 0, &usage);
    posix_spawn_file_actions_destroy(&actions);
    if (peakkb) *peakkb = usage.ru_maxrss;
    return status;
}

// A storage folder of its own with the language chosen: the program starts on the title.
struct TitleStorage {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("rollmire-bench-idle-" + std::to_string(getpid()));
    TitleStorage() {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "rollmirelanguage.json")
            << R"({"language":"en","languageselected":"true","languageversion":"3"})";
        setenv("ROLLMIRE_STORAGE", folder.c_str(), 1);
    }
    ~TitleStorage() {
        unsetenv("ROLLMIRE_STORAGE");
        std::filesystem::remove_all(folder);
    }
};

void BM_StartupToFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    for (auto _ : state)
        if (runprogram() != 0) state.SkipWithError("the program did not exit with 0");
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// The title left alone: the program's peak resident memory over 10 s and over 30 minutes
// of game time, each frame 1/60 s on the fixed clock that --frames sets (target: within
// 50 MB, "growth_mb"). A long run: half an hour of frames drawn headless.
void BM_IdleTitleHalfHour(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    TitleStorage storage;
    for (auto _ : state) {
        long early = 0, late = 0;
        if (runprogram(10 * 60, &early) != 0 || runprogram(30 * 60 * 60, &late) != 0)
            state.SkipWithError("the program did not exit with 0");
        state.counters["peak_10s_mb"] = early / 1024.0;
        state.counters["peak_30min_mb"] = late / 1024.0;
        state.counters["growth_mb"] = (late - early) / 1024.0;
        if (late - early > 50 * 1024) state.SkipWithError("the idle title grew by over 50 MB");
    }
}
BENCHMARK(BM_IdleTitleHalfHour)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
