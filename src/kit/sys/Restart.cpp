/*
 * Starts a second copy of the program, either at once through run() or later through schedule()
 * and runScheduled(). run() first checks the environment switch, then hands the program's path and
 * the arguments to the launcher, or to spawn() when none is set. The launcher and the scheduled
 * arguments live in one process-wide State.
 */
#include "kit/sys/Restart.h"

#include "kit/log/Log.h"

#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

extern char** environ;

namespace kit::sys {

namespace {

struct State {
    Restart::Launcher launcher;
    // An empty vector is a valid schedule, a restart without arguments; only nullopt means that
    // none is scheduled.
    std::optional<std::vector<std::string>> scheduled;
    void reset() { *this = State(); }
};

State& state() {
    static State s;
    return s;
}

// Only the exact value "1" switches restarts off; "0", "true" or an empty value leaves them on.
bool norestart() {
    const char* value = std::getenv(Restart::ENVIRONMENT);
    return value != nullptr && std::strcmp(value, "1") == 0;
}

std::string joined(const std::vector<std::string>& args) {
    std::string line;
    for (const auto& arg : args) {
        if (!line.empty()) line += ' ';
        line += arg;
    }
    return line;
}

} // namespace

bool Restart::run(const std::vector<std::string>& args) {
    if (norestart()) {
        kit::log::Log::write("Restart: " + joined(args));
        return true;
    }
    const std::string program = programPath();
    const bool started = state().launcher ? state().launcher(program, args) : spawn(program, args);
    if (!started) kit::log::Log::error("Restart: could not start " + program);
    return started;
}

void Restart::schedule(std::vector<std::string> args) { state().scheduled = std::move(args); }

bool Restart::scheduled() { return state().scheduled.has_value(); }

bool Restart::runScheduled() {
    auto args = std::move(state().scheduled);
    // Moving from an optional leaves it engaged, so without this reset scheduled() would stay true
    // and a second call would start another copy.
    state().scheduled.reset();
    return args && run(*args);
}

bool Restart::spawn(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> owned;
    owned.reserve(args.size() + 1);
    owned.push_back(program);
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& arg : owned) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number instead of reporting it through errno, hence
    // strerror(failed) below.
    const int failed = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        kit::log::Log::error("Restart: " + program + ": " + std::strerror(failed));
        return false;
    }
    return true;
}

std::string Restart::programPath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("/proc/self/exe") : path.string();
}

void Restart::setLauncher(Launcher launcher) { state().launcher = std::move(launcher); }

void Restart::reset() { state().reset(); }

} // namespace kit::sys
