#pragma once

#include <string>
#include <string_view>

namespace kit::sys {

// Whole-file reads and writes. A write goes to a temporary file beside the target, is
// flushed to disk and then renamed over the target, so a crash or a full disk leaves
// either the old file or the new one, never half of one.
class AtomicFile {
public:
    // The temporary name a write of path uses.
    static std::string temporaryName(const std::string& path);
    // False (with error filled when given) when the file cannot be written; the old file
    // then stays as it was.
    static bool write(const std::string& path, std::string_view bytes,
                      std::string* error = nullptr);
    // False when the file cannot be read; out is then empty.
    static bool read(const std::string& path, std::string& out);
    static bool exists(const std::string& path);
    // True when the file is gone afterwards (also when it never existed).
    static bool remove(const std::string& path);
};

} // namespace kit::sys
