#pragma once

#include <optional>
#include <string>
#include <vector>

namespace modkit::fs {

// The mod loader's file operations for callers that look them up by name: the platform's
// files as SysFileSystem sees them, a missing file read as nothing.
class ModkitFileSystem {
public:
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    static std::vector<std::string> readDirectory(const std::string& path);
    static std::vector<std::string> readDirectoryRecursive(const std::string& path);
    static std::optional<std::string> getFileContent(const std::string& path);
    static std::optional<std::string> getFileBytes(const std::string& path);
};

} // namespace modkit::fs
