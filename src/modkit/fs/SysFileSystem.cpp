/*
 * Lists folders and reads files for the mod loader on top of std::filesystem. A recursive listing
 * resolves its root once, then walk takes the sorted entries of each folder, asks usable about
 * each and descends into real folders only. Reads are separate from listings and check the file's
 * type and size before opening it. Filesystem calls here use the error_code forms, so a failure
 * becomes an empty result, a warning or an Error rather than a filesystem_error.
 */
#include "modkit/fs/SysFileSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "modkit/Modkit.h"

namespace modkit::fs {

namespace stdfs = std::filesystem;

namespace {

// The entries of one folder, sorted by name; throws naming the folder when it cannot be read.
std::vector<stdfs::directory_entry> entries(const stdfs::path& folder) {
    std::error_code ec;
    std::vector<stdfs::directory_entry> out;
    stdfs::directory_iterator it(folder, ec), end;
    // A failed increment sets ec and ends the loop, so the test below covers both opening and
    // reading on, and a partial list is never returned.
    for (; !ec && it != end; it.increment(ec)) out.push_back(*it);
    if (ec)
        throw SysFileSystem::Error("could not list " + folder.generic_string() + ": " +
                                   ec.message());
    // The system gives entries in no set order; sorting makes the listing the same on each run.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.path().filename() < b.path().filename();
    });
    return out;
}

// Compares whole path components, not characters: /mods/ab is not inside /mods/a, though its text
// starts with it. Both paths must be canonical, or a ".." or a link in either would mislead the
// comparison.
bool inside(const stdfs::path& resolved, const stdfs::path& root) {
    auto r = root.begin();
    for (auto p = resolved.begin(); r != root.end(); ++p, ++r)
        if (p == resolved.end() || *p != *r) return false;
    return true;
}

std::string kindof(const stdfs::file_status& status) {
    if (stdfs::is_fifo(status)) return "a FIFO";
    if (stdfs::is_socket(status)) return "a socket";
    return "a device";
}

// A link is used only when it leads to a file inside root; the mod's author is told of
// any other, which would otherwise vanish from the mod without a word, and of a FIFO, a
// socket or a device, which reading would hang on or never finish.
bool usable(const stdfs::directory_entry& entry, const stdfs::path& root, const std::string& name) {
    std::error_code ec;
    // symlink_status looks at the link itself; status would follow it, and a link to a folder
    // would then pass as a folder on the next line.
    const stdfs::file_status status = entry.symlink_status(ec);
    if (ec) return false;
    if (stdfs::is_regular_file(status) || stdfs::is_directory(status)) return true;
    if (!stdfs::is_symlink(status)) {
        Modkit::warning("mod_special",
                        "Mod file (" + name + ") is " + kindof(status) +
                            ", not a file; it is left out. Put the file itself in the mod.",
                        "init");
        return false;
    }
    // canonical follows a whole chain of links and fails when the end is missing, so a dangling
    // link falls through to the warning.
    const stdfs::path target = stdfs::canonical(entry.path(), ec);
    if (!ec && stdfs::is_regular_file(target, ec) && inside(target, root)) return true;
    Modkit::warning("mod_link",
                    "Mod \"" + root.filename().string() + "\": its file (" + name +
                        ") is a link that leads out of the mod's folder, to a folder or "
                        "nowhere; it is left out. Put the file itself in the mod.",
                    "init");
    return false;
}

// The prefix is empty at the root and ends in "/" below it: file c in folder a/b is reached with
// prefix "a/b/" and listed as "a/b/c".
void walk(const stdfs::path& folder, const stdfs::path& root, const std::string& prefix,
          std::vector<std::string>& out) {
    for (const stdfs::directory_entry& entry : entries(folder)) {
        const std::string name = prefix + entry.path().filename().string();
        if (!usable(entry, root, name)) continue;
        std::error_code ec;
        // A link that got past usable leads to a file, so it is listed under its own name; the
        // link test keeps the walk from descending through one.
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
    // usable compares canonical link targets with this root. Were the given path itself to run
    // through a link, an unresolved root would make links within the mod look as if they led
    // outside.
    const stdfs::path root = stdfs::canonical(path, ec);
    if (ec) throw Error("could not list " + path + ": " + ec.message());
    walk(root, root, "", out);
    return out;
}

bool SysFileSystem::tooLarge(const std::string& path) {
    std::error_code ec;
    if (!stdfs::is_regular_file(path, ec)) return false;
    const std::uintmax_t size = stdfs::file_size(path, ec);
    // A file of exactly MAXFILESIZE bytes is still accepted, as in getFileContent; the two tests
    // must stay alike.
    return !ec && size > MAXFILESIZE;
}

std::optional<std::string> SysFileSystem::getFileContent(const std::string& path) {
    std::error_code ec;
    if (!stdfs::is_regular_file(path, ec)) return std::nullopt;
    const std::uintmax_t size = stdfs::file_size(path, ec);
    if (ec) return std::nullopt;
    if (size > MAXFILESIZE) {
        Modkit::error("file_too_large",
                      "Mod file (" + path + ") holds " + std::to_string(size) +
                          " bytes, more than the " + std::to_string(MAXFILESIZE >> 20) +
                          " MB a mod file may; it is not loaded.",
                      "init");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // At most the limit, should the file grow while it is read.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // Should the file have shrunk since its size was taken, this drops the unused zero bytes at
    // the end.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

} // namespace modkit::fs
