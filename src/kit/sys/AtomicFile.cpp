/*
 * Writes, reads, renames and deletes whole files. write() fills a temporary beside the target,
 * flushes it, renames it over the target and then flushes the folder; that order is what lets a
 * reader find either the old content or the new, not a mix. overwrite() writes into the existing
 * file instead and gives up that guarantee. moveAside() renames without replacing anything, and
 * clearTemporaries() deletes leftovers whose names match the ones write() makes.
 */
#include "kit/sys/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kit::sys {

namespace {

// Relaxed order is enough for this flag, because no other data is published through it.
std::atomic<bool> flushToDisk{true};

bool flush(int fd) { return !flushToDisk.load(std::memory_order_relaxed) || ::fsync(fd) == 0; }

bool fail(std::string* error, const std::string& what, const std::string& path, int code) {
    if (error != nullptr) *error = what + " " + path + ": " + std::strerror(code);
    return false;
}

// Closes on scope exit.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// A call may take only part: of 10 bytes it may accept 4, and the loop goes on with the other 6.
// Empty input skips the loop and is still flushed.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return flush(fd);
}

// Creates a temporary file no other writer can be using: the name carries the process
// and a counter, and creation fails rather than opening an existing file.
int createTemporary(const std::string& path, std::string& temp) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = AtomicFile::temporaryPrefix(path) + std::to_string(::getpid()) + "-" +
               std::to_string(++counter);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a taken name is worth another try; other errors go to the caller through errno.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Makes the rename itself last across a power cut.
void syncFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    Descriptor dir{
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0) flush(dir.fd);
}

// Refuses to replace anything but a regular file (or nothing).
bool replaceable(const std::string& path, std::string* error) {
    struct stat st {};
    // A failed stat() passes, so a missing file is no obstacle and other trouble is left to the
    // steps that follow.
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
    if (error != nullptr) *error = "cannot replace " + path + ": not a regular file";
    return false;
}

// "<name>.tmp-<pid>-<counter>", as createTemporary() makes them.
bool isTemporary(const std::string& filename) {
    // For "save.dat.tmp-812-3", at is 8, tail is "812-3" and both sides of the dash are digits. A
    // name that starts with the marker has no target name in front and is refused.
    const std::size_t at = filename.rfind(".tmp-");
    if (at == std::string::npos || at == 0) return false;
    const std::string tail = filename.substr(at + 5);
    const std::size_t dash = tail.find('-');
    auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash != std::string::npos && digits(std::string_view(tail).substr(0, dash)) &&
           digits(std::string_view(tail).substr(dash + 1));
}

bool renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Only these two errors lead to the fallback. Others, EEXIST among them, stay in errno for
    // moveAside() to judge.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // File systems without the flag: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    return ::unlink(from.c_str()) == 0;
}

} // namespace

void AtomicFile::setFlushToDisk(bool on) { flushToDisk.store(on, std::memory_order_relaxed); }

std::string AtomicFile::temporaryPrefix(const std::string& path) { return path + ".tmp-"; }

bool AtomicFile::write(const std::string& path, std::string_view bytes, std::string* error) {
    if (!replaceable(path, error)) return false;
    std::string temp;
    Descriptor file{createTemporary(path, temp)};
    if (file.fd < 0) return fail(error, "cannot create", temp, errno);
    bool written = writeAll(file.fd, bytes);
    // Saved before close(), which can change errno.
    int code = errno;
    // close() stands first so that it runs even after a failed write, and its own failure counts
    // too. The descriptor is then cleared, or the destructor would close that number a second
    // time.
    written = ::close(file.fd) == 0 && written;
    file.fd = -1;
    if (!written) {
        ::unlink(temp.c_str());
        return fail(error, "cannot write", temp, code != 0 ? code : errno);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        code = errno;
        ::unlink(temp.c_str());
        return fail(error, "cannot replace", path, code);
    }
    syncFolder(path);
    return true;
}

bool AtomicFile::overwrite(const std::string& path, std::string_view bytes, std::string* error) {
    if (!replaceable(path, error)) return false;
    // Without O_CREAT the file must already exist, and O_NOFOLLOW refuses a symbolic link as the
    // last part of the path. The old content is gone once this succeeds, even if the write then
    // fails.
    Descriptor file{::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW)};
    if (file.fd < 0) return fail(error, "cannot open", path, errno);
    if (!writeAll(file.fd, bytes)) return fail(error, "cannot write", path, errno);
    return true;
}

bool AtomicFile::read(const std::string& path, std::string& out, std::string* error,
                      std::uint64_t limit) {
    out.clear();
    if (error != nullptr) error->clear();
    // Non-blocking, so that opening a FIFO without a writer returns at once.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) {
        // A missing file returns false with error empty, which lets callers tell it from a
        // failure.
        if (errno == ENOENT || errno == ENOTDIR) return false;
        return fail(error, "cannot open", path, errno);
    }
    struct stat st {};
    // Asked of the open descriptor, so the answer is about the very file being read.
    if (::fstat(file.fd, &st) != 0) return fail(error, "cannot read", path, errno);
    if (!S_ISREG(st.st_mode)) {
        if (error != nullptr) *error = path + " is not a regular file";
        return false;
    }
    auto tooLarge = [&] {
        out.clear();
        if (error != nullptr) *error = path + " is larger than " + std::to_string(limit) + " bytes";
        return false;
    };
    if (static_cast<std::uint64_t>(st.st_size) > limit) return tooLarge();
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.clear();
            return fail(error, "cannot read", path, errno);
        }
        if (n == 0) return true;
        // A file that grows while it is read is held to the same limit.
        if (out.size() + static_cast<std::uint64_t>(n) > limit) return tooLarge();
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

bool AtomicFile::moveAside(const std::string& path, const std::string& suffix, std::string& aside,
                           std::string& error) {
    for (int number = 1; number <= 1000; ++number) {
        // For path "save" and suffix ".bad" this tries "save.bad", then "save.bad.2", and so on up
        // to "save.bad.1000".
        aside = path + suffix;
        if (number > 1) (aside += '.') += std::to_string(number);
        if (renameNoReplace(path, aside)) return true;
        if (errno != EEXIST) return fail(&error, "cannot rename", path, errno);
    }
    error = "cannot rename " + path + ": a thousand copies are already kept aside";
    return false;
}

bool AtomicFile::exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

int AtomicFile::clearTemporaries(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        // is_regular_file() follows links, so links are ruled out first. An error on one entry
        // goes to kind and does not end the walk.
        if (!it->is_symlink(kind) && it->is_regular_file(kind) &&
            isTemporary(it->path().filename().string()) && fs::remove(it->path(), kind))
            ++removed;
    }
    return removed;
}

bool AtomicFile::remove(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // A file that was not there counts as removed.
    return !exists(path);
}

} // namespace kit::sys
