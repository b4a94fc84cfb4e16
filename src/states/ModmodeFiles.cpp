/*
 * Empties and copies folders below the mod root. Both operations refuse paths outside it, then
 * work through the list entriesbelow made beforehand, and return a number of files, 0 when
 * refused.
 */
#include "states/Modmode.h"

#include <algorithm>
#include <filesystem>

#include "game/data/Mods.h"
#include "kit/sys/AtomicFile.h"

namespace states {

namespace {

namespace fs = std::filesystem;

// The path with "." and ".." resolved but links left as they are.
fs::path plain(const std::string& path) { return fs::absolute(fs::path(path)).lexically_normal(); }

// Every entry below folder, deepest first, without stepping into linked folders.
std::vector<fs::path> entriesbelow(const fs::path& folder) {
    // The list is complete before a caller removes or writes anything, so those changes cannot
    // disturb the walk.
    std::vector<fs::path> out;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        out.push_back(it->path());
    // More path parts come first, so a folder follows its contents and is empty when its removal
    // is tried: m/a/b.txt comes before m/a.
    std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) {
        const auto parts = [](const fs::path& p) { return std::distance(p.begin(), p.end()); };
        if (parts(a) != parts(b)) return parts(a) > parts(b);
        return a.native().size() > b.native().size();
    });
    return out;
}

} // namespace

// Compares path text after normalising. With root /m, /m/a passes; /m itself gives "." and /m/../x
// gives "../x", so both are refused.
bool Modmode::insidemodroot(const std::string& path) {
    const fs::path root = plain(Mods::getModRoot());
    const fs::path p = plain(path);
    const auto rel = p.lexically_relative(root);
    return !rel.empty() && rel != "." && *rel.begin() != "..";
}

int Modmode::clearDirectory(const std::string& folder) {
    std::error_code error;
    // A link is removed as the link, never followed into what it points at.
    if (!insidemodroot(folder) || !fs::is_directory(fs::symlink_status(folder, error))) return 0;
    int files = 0;
    for (const fs::path& entry : entriesbelow(folder)) {
        // The kind is asked before the removal, as there is nothing to ask afterwards. Links count
        // as files, folders do not.
        const auto status = fs::symlink_status(entry, error);
        if (!fs::is_directory(status)) ++files;
        fs::remove(entry, error);
    }
    fs::remove(folder, error);
    return files;
}

int Modmode::copyDirectory(const std::string& source, const std::string& target) {
    std::error_code error;
    if (!insidemodroot(source) || !insidemodroot(target)) return 0;
    // The target folder must already exist, and a source that is itself a link is refused.
    if (!fs::is_directory(fs::symlink_status(source, error)) || !fs::is_directory(target, error))
        return 0;
    int files = 0;
    for (const fs::path& entry : entriesbelow(source)) {
        // Links are skipped, and folders are made only for the files in them, so an empty folder
        // is not copied.
        if (!fs::is_regular_file(fs::symlink_status(entry, error))) continue;
        // Keeps the layout: a/x/y.txt copied from a to b becomes b/x/y.txt.
        const fs::path to = fs::path(target) / entry.lexically_relative(source);
        fs::create_directories(to.parent_path(), error);
        std::string bytes;
        if (kit::sys::AtomicFile::read(entry.string(), bytes) &&
            kit::sys::AtomicFile::write(to.string(), bytes))
            ++files;
    }
    return files;
}

} // namespace states
