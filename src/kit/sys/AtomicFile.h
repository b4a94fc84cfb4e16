#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace kit::sys {

// Whole-file reads and writes. A write goes to a temporary file of its own beside the
// target (created exclusively, so two writers never share one), is flushed to disk and
// then renamed over the target, so a crash or a full disk leaves either the old file or
// the new one, never half of one. Only regular files are read or replaced: a folder, a
// FIFO or a device is refused without blocking.
class AtomicFile {
public:
    static constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

    // The prefix every temporary name of a write of path starts with.
    static std::string temporaryPrefix(const std::string& path);
    // False (with error filled when given) when the file cannot be written; the old file
    // then stays as it was.
    static bool write(const std::string& path, std::string_view bytes,
                      std::string* error = nullptr);
    // Writes into the existing file itself, not atomically: for a folder that takes no new
    // file (read-only) while the file in it stays writable. False with error filled when
    // the file is missing or cannot be written.
    static bool overwrite(const std::string& path, std::string_view bytes,
                          std::string* error = nullptr);
    // False when the file cannot be read whole; out is then empty and error (when given)
    // says why, naming the file. error stays empty when the file does not exist.
    static bool read(const std::string& path, std::string& out, std::string* error = nullptr,
                     std::uint64_t limit = kNoLimit);
    // Renames path to the first of path + suffix, path + suffix + ".2", ... that does not
    // exist, never replacing one; aside receives the name used. False with error filled
    // when it cannot be moved.
    static bool moveAside(const std::string& path, const std::string& suffix, std::string& aside,
                          std::string& error);
    static bool exists(const std::string& path);
    // Removes the temporaries that writes into the folder left when the process died
    // mid-write (regular files named as temporaryPrefix() names them); the number removed.
    // Only for a folder no running writer shares (its owner holds the lock).
    static int clearTemporaries(const std::string& folder);
    // True when the file is gone afterwards (also when it never existed).
    static bool remove(const std::string& path);
    // Whether a write waits for the disk (the file and its folder flushed) before it counts
    // as done; on by default. Off, a write is still whole or absent for any process that
    // reads it, even after the writer was killed, but not across a power cut: for tests,
    // which write hundreds of files and would otherwise wait on a busy machine's disk.
    static void setFlushToDisk(bool on);
};

} // namespace kit::sys
