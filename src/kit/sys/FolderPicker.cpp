#include "kit/sys/FolderPicker.h"

#include "kit/sys/MessageBox.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

extern char** environ;

namespace kit::sys {

namespace {

// What the worker hands over; the worker holds it too, so a dialog still open when the
// program ends writes into memory of its own and not into a destroyed static.
struct Outcome {
    std::mutex mutex;
    bool busy = false;
    bool unavailable = false;
    // The last dialog could not start: kept until the next one opens, for a screen to say so.
    bool missing = false;
    std::optional<std::string> chosen;
};

struct State {
    FolderPicker::Dialog dialog;
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
    std::thread worker;
    // At exit a closed dialog's worker is joined; an open one is let go, since joining would
    // wait on the player, and a joinable thread destroyed ends the program with a crash.
    ~State() {
        if (!worker.joinable()) return;
        bool open = false;
        {
            std::lock_guard lock(outcome->mutex);
            open = outcome->busy;
        }
        if (open)
            worker.detach();
        else
            worker.join();
    }
};

State& state() {
    static State s;
    return s;
}

void joinworker() {
    State& s = state();
    if (s.worker.joinable()) s.worker.join();
}

std::string readall(int fd) {
    std::string out;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) out.append(buffer, got);
    return out;
}

} // namespace

void FolderPicker::open(const std::string& title) {
    State& s = state();
    {
        std::lock_guard lock(s.outcome->mutex);
        if (s.outcome->busy) return;
        s.outcome->busy = true;
        s.outcome->missing = false;
    }
    joinworker();
    Dialog dialog = s.dialog ? s.dialog : Dialog(zenity);
    s.worker = std::thread([dialog = std::move(dialog), title, outcome = s.outcome] {
        bool unavailable = false;
        auto chosen = dialog(title, unavailable);
        std::lock_guard lock(outcome->mutex);
        outcome->chosen = std::move(chosen);
        outcome->unavailable = unavailable;
        outcome->missing = unavailable;
        outcome->busy = false;
    });
}

bool FolderPicker::busy() {
    auto& outcome = *state().outcome;
    std::lock_guard lock(outcome.mutex);
    return outcome.busy;
}

bool FolderPicker::missing() {
    auto& outcome = *state().outcome;
    std::lock_guard lock(outcome.mutex);
    return outcome.missing;
}

std::optional<std::string> FolderPicker::take() {
    State& s = state();
    std::optional<std::string> chosen;
    bool unavailable = false;
    {
        std::lock_guard lock(s.outcome->mutex);
        if (s.outcome->busy) return std::nullopt;
        chosen.swap(s.outcome->chosen);
        std::swap(unavailable, s.outcome->unavailable);
    }
    if (unavailable) MessageBox::show("Folder", "No folder dialog could be opened (zenity).");
    return chosen;
}

std::optional<std::string> FolderPicker::zenity(const std::string& title, bool& unavailable) {
    int pipefd[2];
    if (pipe(pipefd) != 0) {
        unavailable = true;
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipefd[0]);
    std::vector<std::string> owned{"zenity", "--file-selection", "--directory", "--title=" + title};
    std::vector<char*> argv;
    for (auto& arg : owned) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "zenity", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipefd[1]);
    std::string out = failed == 0 ? readall(pipefd[0]) : std::string();
    close(pipefd[0]);
    if (failed != 0) {
        unavailable = true;
        return std::nullopt;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    // zenity answers 0 with a folder, 1 when cancelled; a shell-less start of a missing
    // program cannot give 127, but a broken install can.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) unavailable = true;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty()) return std::nullopt;
    return out;
}

void FolderPicker::setDialog(Dialog dialog) { state().dialog = std::move(dialog); }

void FolderPicker::reset() {
    joinworker();
    State& s = state();
    s.dialog = nullptr;
    s.outcome = std::make_shared<Outcome>();
}

} // namespace kit::sys
