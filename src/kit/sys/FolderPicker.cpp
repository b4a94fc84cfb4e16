#include "kit/sys/FolderPicker.h"

#include "kit/sys/MessageBox.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <thread>
#include <vector>

extern char** environ;

namespace kit::sys {

namespace {

struct State {
    FolderPicker::Dialog dialog;
    std::thread worker;
    std::mutex mutex;
    bool busy = false;
    bool unavailable = false;
    std::optional<std::string> chosen;
};

State& state() {
    static State s;
    return s;
}

void joinworker() {
    State& s = state();
    if (s.worker.joinable()) s.worker.join();
}

void finish(const std::optional<std::string>& chosen, bool unavailable) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.chosen = chosen;
    s.unavailable = unavailable;
    s.busy = false;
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
        std::lock_guard lock(s.mutex);
        if (s.busy) return;
        s.busy = true;
    }
    joinworker();
    Dialog dialog = s.dialog ? s.dialog : Dialog(zenity);
    s.worker = std::thread([dialog = std::move(dialog), title] {
        bool unavailable = false;
        const auto chosen = dialog(title, unavailable);
        finish(chosen, unavailable);
    });
}

bool FolderPicker::busy() {
    std::lock_guard lock(state().mutex);
    return state().busy;
}

std::optional<std::string> FolderPicker::take() {
    State& s = state();
    std::optional<std::string> chosen;
    bool unavailable = false;
    {
        std::lock_guard lock(s.mutex);
        if (s.busy) return std::nullopt;
        chosen.swap(s.chosen);
        std::swap(unavailable, s.unavailable);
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
    std::lock_guard lock(s.mutex);
    s.dialog = nullptr;
    s.busy = false;
    s.unavailable = false;
    s.chosen.reset();
}

} // namespace kit::sys
