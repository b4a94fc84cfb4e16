/*
 * Turns an uncaught exception or a fatal signal into a log file and then ends the process.
 * install() prepares the path, the header and the alert's argument vector in a shared State, so
 * the signal path only has to read them; that path is onsignal, writelog, startalert and then the
 * signal's default action. The terminate path goes through fail(), which may also use the ordinary
 * log and the after-crash call. Both paths claim crashedflag first, so the first crash to arrive
 * does the reporting.
 */
#include "kit/sys/CrashLog.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>

#include "kit/log/Log.h"

namespace kit::sys {

namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
constexpr int kMaxFrames = 64;

struct State {
    std::string path;
    // The log's first lines, made at install so the signal handler only writes.
    std::string header;
    CrashLog::AfterCrash after;
    std::vector<std::string> alertcommand;
    // The command with the path, as exec wants it: built ahead, never in the handler.
    std::vector<std::string> alertwords;
    // Points into the strings of alertwords, so it must be rebuilt whenever those change; empty
    // means no alert is started.
    std::vector<char*> alertargv;
    std::terminate_handler previous = nullptr;
    bool installed = false;
};

State& state() {
    static State s;
    return s;
}

std::atomic<bool> crashedflag{false};

// write may take only part of the text, so the loop goes on from where it stopped, and gives up on
// an error or a zero return.
void put(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Only async-signal-safe calls from here on: the signal handler uses it too.
bool writelog(const char* error) {
    const State& s = state();
    if (s.path.empty()) return false;
    // O_TRUNC makes a later log of the same session replace the earlier one.
    const int fd = ::open(s.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    put(fd, s.header.c_str());
    put(fd, "Error: ");
    put(fd, error);
    put(fd, "\nStack trace:\n");
    void* frames[kMaxFrames];
    // The inner call fills frames before the outer one runs; the _fd variant writes straight to
    // the file, where backtrace_symbols would allocate.
    backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), fd);
    ::fsync(fd);
    ::close(fd);
    return true;
}

const char* signalname(int sig) {
    switch (sig) {
    case SIGSEGV: return "Fatal signal SIGSEGV (invalid memory access)";
    case SIGABRT: return "Fatal signal SIGABRT (aborted)";
    case SIGFPE: return "Fatal signal SIGFPE (arithmetic error)";
    case SIGILL: return "Fatal signal SIGILL (illegal instruction)";
    case SIGBUS: return "Fatal signal SIGBUS (bus error)";
    default: return "Fatal signal";
    }
}

void aftercrash() {
    const State& s = state();
    if (s.after) s.after(s.path);
}

// Runs from both install() and setalertcommand(), so the two may be called in either order.
// Without a log folder the added last argument is an empty string.
void preparealert() {
    State& s = state();
    s.alertargv.clear();
    s.alertwords = s.alertcommand;
    if (s.alertwords.empty()) return;
    s.alertwords.push_back(s.path);
    // The pointers are taken only after the last push_back, which could have moved the strings.
    for (std::string& w : s.alertwords) s.alertargv.push_back(w.data());
    s.alertargv.push_back(nullptr);
}

// fork and exec only: the new process starts clean, whatever state this one is in.
void startalert() {
    const State& s = state();
    if (s.alertargv.empty()) return;
    if (::fork() == 0) {
        ::execv(s.alertargv[0], s.alertargv.data());
        // Reached only when execv fails; _exit keeps the child from running the parent's exit
        // handlers or flushing its copied stdio buffers.
        _exit(127);
    }
}

void onsignal(int sig) {
    // A second fault while reporting the first ends the process at once.
    if (crashedflag.exchange(true)) _exit(128 + sig);
    writelog(signalname(sig));
    startalert();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
    // Reached only if the raised signal did not end the process; SIGSEGV, 11 on Linux, would give
    // status 139.
    _exit(128 + sig);
}

std::string currentexception() {
    const std::exception_ptr e = std::current_exception();
    if (!e) return "terminate called without an active exception";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return std::string("Uncaught exception: ") + x.what();
    } catch (...) {
        return "Uncaught exception of unknown type";
    }
}

void onterminate() { CrashLog::fail(currentexception()); }

void handle(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_NODEFER leaves a signal unblocked inside its own handler, so a second fault reaches the
    // crashedflag check and the raise() in onsignal takes effect at once.
    action.sa_flags = handler == SIG_DFL ? 0 : SA_NODEFER;
    for (int sig : kSignals) sigaction(sig, &action, nullptr);
}

} // namespace

void CrashLog::install(const std::string& folder, const std::string& session,
                       const std::string& version, AfterCrash after) {
    State& s = state();
    s.path.clear();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::string f = folder;
        if (f.back() != '/') f += '/';
        // The path stays empty when the folder could not be created, and writelog then returns
        // false.
        if (!ec) s.path = f + session + ".txt";
    }
    s.header = "Session: " + session + "\nVersion: " + version + "\n";
    s.after = std::move(after);
    preparealert();
    // Only the first install() saves the old handler; a repeated one would save onterminate
    // itself, and uninstall() would then put that back.
    if (!s.installed) s.previous = std::set_terminate(onterminate);
    s.installed = true;
    // The first backtrace may load the unwinder, which allocates: not in the handler.
    void* frame[1];
    backtrace(frame, 1);
    handle(onsignal);
}

void CrashLog::setalertcommand(std::vector<std::string> command) {
    state().alertcommand = std::move(command);
    preparealert();
}

void CrashLog::uninstall() {
    State& s = state();
    if (s.installed) std::set_terminate(s.previous);
    // Done before the State is cleared, so that onsignal does not read it half reset.
    handle(SIG_DFL);
    s = State();
    crashedflag = false;
}

bool CrashLog::installed() { return state().installed; }

std::string CrashLog::sessionid(const std::string& prefix) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    // The process id keeps apart two sessions that start within the same second.
    return prefix + stamp + "_" + std::to_string(::getpid());
}

std::string CrashLog::logpath() { return state().path; }

std::string CrashLog::programpath() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

// Leaves crashedflag alone, so crashed() does not change and the program can go on.
bool CrashLog::write(const std::string& error) { return writelog(error.c_str()); }

void CrashLog::fail(const std::string& error) {
    // A second failure, say one raised by the after-crash call, leaves here without overwriting
    // the first log.
    if (crashedflag.exchange(true)) _exit(1);
    const bool written = writelog(error.c_str());
    kit::log::Log::error(error);
    kit::log::Log::error(written ? "Crash log written to " + state().path
                                 : std::string("No crash log could be written"));
    aftercrash();
    // _exit does not flush stdio, so buffered output would be lost without this.
    std::fflush(nullptr);
    _exit(1);
}

bool CrashLog::crashed() { return crashedflag; }

} // namespace kit::sys
