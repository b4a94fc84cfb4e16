#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace modkit::fs {

// The platform's files as the mod loader sees them. Listings follow no link to a folder
// and leave out links that lead outside the folder listed, so nothing a mod ships can
// reach past its own folder or make a walk loop; a link left out is reported. No file
// past MAXFILESIZE is read: it is reported naming it, and reads as missing.
class SysFileSystem {
public:
    static constexpr std::uintmax_t MAXFILESIZE = 16u << 20;

    // What a listing throws when a folder cannot be read; what() names the folder.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    // The entry names of one folder, sorted; empty when it is no folder.
    static std::vector<std::string> readDirectory(const std::string& path);
    // Every file below the folder, as "/"-joined paths relative to it, depth first with
    // each folder's entries sorted; empty when the path is no folder.
    static std::vector<std::string> readDirectoryRecursive(const std::string& path);
    // Whether the path is a file past MAXFILESIZE, which a read reports and refuses.
    static bool tooLarge(const std::string& path);
    // The whole file; nothing when it is missing or unreadable.
    static std::optional<std::string> getFileContent(const std::string& path);
    static std::optional<std::string> getFileBytes(const std::string& path) {
        return getFileContent(path);
    }
};

} // namespace modkit::fs
