#include "modkit/fs/SysFileSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace modkit::fs {

namespace stdfs = std::filesystem;

namespace {

// The entries of one folder, sorted by name; throws naming the folder when it cannot be read.
std::vector<stdfs::directory_entry> entries(const stdfs::path& folder) {
    std::error_code ec;
    std::vector<stdfs::directory_entry> out;
    stdfs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) out.push_back(*it);
    if (ec)
        throw SysFileSystem::Error("could not list " + folder.generic_string() + ": " +
                                   ec.message());
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.path().filename() < b.path().filename();
    });
    return out;
}

bool inside(const stdfs::path& resolved, const stdfs::path& root) {
    auto r = root.begin();
    for (auto p = resolved.begin(); r != root.end(); ++p, ++r)
        if (p == resolved.end() || *p != *r) return false;
    return true;
}

// A link is used only when it leads to a file inside root.
bool usable(const stdfs::directory_entry& entry, const stdfs::path& root) {
    std::error_code ec;
    const stdfs::file_status status = entry.symlink_status(ec);
    if (ec) return false;
    if (!stdfs::is_symlink(status))
        return stdfs::is_regular_file(status) || stdfs::is_directory(status);
    const stdfs::path target = stdfs::canonical(entry.path(), ec);
    return !ec && stdfs::is_regular_file(target, ec) && inside(target, root);
}

void walk(const stdfs::path& folder, const stdfs::path& root, const std::string& prefix,
          std::vector<std::string>& out) {
    for (const stdfs::directory_entry& entry : entries(folder)) {
        if (!usable(entry, root)) continue;
        const std::string name = prefix + entry.path().filename().string();
        std::error_code ec;
        if (entry.is_directory(ec) && !entry.is_symlink(ec))
            walk(entry.path(), root, name + "/", out);
        else
            out.push_back(name);
    }
}

} // namespace

bool SysFileSystem::exists(const std::string& path) {
    std::error_code ec;
    return stdfs::exists(path, ec);
}

bool SysFileSystem::isDirectory(const std::string& path) {
    std::error_code ec;
    return stdfs::is_directory(path, ec);
}

std::vector<std::string> SysFileSystem::readDirectory(const std::string& path) {
    std::vector<std::string> names;
    if (!isDirectory(path)) return names;
    for (const auto& entry : entries(path)) names.push_back(entry.path().filename().string());
    return names;
}

std::vector<std::string> SysFileSystem::readDirectoryRecursive(const std::string& path) {
    std::vector<std::string> out;
    if (!isDirectory(path)) return out;
    std::error_code ec;
    const stdfs::path root = stdfs::canonical(path, ec);
    if (ec) throw Error("could not list " + path + ": " + ec.message());
    walk(root, root, "", out);
    return out;
}

std::optional<std::string> SysFileSystem::getFileContent(const std::string& path) {
    std::error_code ec;
    if (!stdfs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace modkit::fs
