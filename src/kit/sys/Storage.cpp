/*
 * Resolves and creates the storage folder, joins file names to it and holds an exclusive flock for
 * it. One process-wide State keeps the folder choice, the lock descriptor and the folder that lock
 * belongs to. Both path and lock go through folder, so a missing directory is created again on
 * each call.
 */
#include "kit/sys/Storage.h"

#include "kit/sys/FolderChoice.h"

#include <SDL2/SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

namespace kit::sys {

namespace {

struct State {
    FolderChoice choice;
    int lockFd = -1;        // the open lock file while held
    std::string lockFolder; // the folder whose lock is held
    void unlock() {
        if (lockFd >= 0) ::close(lockFd);
        lockFd = -1;
        lockFolder.clear();
    }
};

State& state() {
    static State s;
    return s;
}

FolderChoice& choice() { return state().choice; }

bool lockFailed(std::string* error, const std::string& text) {
    if (error != nullptr) *error = text;
    return false;
}

std::string defaultfolder() {
    const char* env = std::getenv(Storage::ENVIRONMENT);
    // A variable set to empty text counts as unset.
    if (env != nullptr && *env != '\0') return env;
    char* pref = SDL_GetPrefPath(Storage::ORGANISATION, Storage::APPLICATION);
    if (pref == nullptr) return "";
    std::string p = pref;
    SDL_free(pref);
    return p;
}

} // namespace

std::string Storage::folder() {
    const std::string& folder = choice().get(defaultfolder);
    std::error_code ec;
    if (folder.empty()) return "";
    std::filesystem::create_directories(folder, ec);
    // The result of create_directories is ignored, because this test decides: a folder that was
    // already there passes, a plain file in its place gives "".
    return std::filesystem::is_directory(folder, ec) ? folder : "";
}

std::string Storage::path(const std::string& name) { return folder() + name; }

void Storage::setFolder(const std::string& folder) { choice().set(folder); }

bool Storage::lock(std::string* error) {
    const std::string dir = folder();
    if (dir.empty()) return lockFailed(error, "no storage folder");
    State& s = state();
    // After setFolder has chosen another place the names differ, so the old lock is released
    // before the new one is tried. If that attempt fails, no lock is held.
    if (s.lockFd >= 0 && s.lockFolder == dir) return true;
    s.unlock();
    const std::string file = dir + LOCKFILE;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A folder that takes no new file is locked itself: every copy of the game meets the
    // same refusal there, so they all lock the same thing.
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return lockFailed(error, "cannot open " + file + ": " + std::strerror(errno));
    // LOCK_NB makes a held lock fail at once instead of waiting for the other process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK) {
            return lockFailed(error, "another copy of the game is running and using " + dir);
        }
        return lockFailed(error, "cannot lock " + file + ": " + std::strerror(code));
    }
    s.lockFd = fd;
    s.lockFolder = dir;
    return true;
}

void Storage::reset() {
    state().unlock();
    choice().reset();
}

} // namespace kit::sys
