/*
 * Passes its calls on to SysFileSystem, adding only an existence test before the two reads.
 */
#include "modkit/fs/ModkitFileSystem.h"

#include "modkit/fs/SysFileSystem.h"

namespace modkit::fs {

bool ModkitFileSystem::exists(const std::string& path) { return SysFileSystem::exists(path); }

bool ModkitFileSystem::isDirectory(const std::string& path) {
    return SysFileSystem::isDirectory(path);
}

std::vector<std::string> ModkitFileSystem::readDirectory(const std::string& path) {
    return SysFileSystem::readDirectory(path);
}

std::vector<std::string> ModkitFileSystem::readDirectoryRecursive(const std::string& path) {
    return SysFileSystem::readDirectoryRecursive(path);
}

std::optional<std::string> ModkitFileSystem::getFileContent(const std::string& path) {
    // A missing path ends here as nothing. A folder passes this test, and the read then returns
    // nothing for it because it is no regular file.
    if (!exists(path)) return std::nullopt;
    return SysFileSystem::getFileContent(path);
}

std::optional<std::string> ModkitFileSystem::getFileBytes(const std::string& path) {
    if (!exists(path)) return std::nullopt;
    return SysFileSystem::getFileBytes(path);
}

} // namespace modkit::fs
