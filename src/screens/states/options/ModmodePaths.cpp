/*
 * Turns path strings into lists of parts and folders into sorted lists of paths. splitPath is the
 * base: containment, common ancestors and relative forms compare whole parts, so either slash
 * matches and "mods/ab" is not taken to lie below "mods/a". The listings share one recursive walk,
 * whose full paths are shortened afterwards when relative ones are asked for. Disk errors don't
 * throw out of the error_code calls; they shorten a listing or choose a fallback result.
 */
#include "states/options/Modmode.h"

#include <algorithm>
#include <filesystem>

namespace states {

namespace {

namespace fs = std::filesystem;

// Joins the parts from index `from` on, with no leading slash; a `from` at or past the end gives
// "".
std::string joined(const std::vector<std::string>& parts, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < parts.size(); ++i) out += (i > from ? "/" : "") + parts[i];
    return out;
}

// The entries of one folder by name, so every listing comes in the same order.
std::vector<fs::directory_entry> sortedentries(const std::string& folder) {
    std::vector<fs::directory_entry> out;
    std::error_code error;
    // A folder that can't be opened gives an empty list, and a failure midway keeps the entries
    // read so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        out.push_back(*it);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.path().filename() < b.path().filename();
    });
    return out;
}

std::vector<std::string> relativeto(std::vector<std::string> paths, const std::string& folder) {
    for (auto& p : paths) p = Modmode::getRelativePath(p, folder);
    return paths;
}

} // namespace

std::string Modmode::enforceSlashRule(const std::string& path) {
    std::string out = path;
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// "/a//b/" gives "", "a", "b", and "" gives a single empty part, so the result never has zero
// parts.
std::vector<std::string> Modmode::splitPath(const std::string& path) {
    std::vector<std::string> parts{""};
    for (const char c : path) {
        if (c != '/' && c != '\\') {
            parts.back() += c;
            continue;
        }
        // Doubled and trailing separators make no empty parts; a leading one stays as "".
        if (parts.size() == 1 || !parts.back().empty()) parts.emplace_back();
    }
    if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
    return parts;
}

// "a/b" gives "a" and "/a" gives "", while a path without a slash comes back as it is.
std::string Modmode::getParentFolder(const std::string& path) {
    const std::string p = enforceSlashRule(path);
    const auto last = p.rfind('/');
    return last == std::string::npos ? p : p.substr(0, last);
}

// True when a lies strictly below b, so equal paths give false: the longer path is the first
// argument.
bool Modmode::aContainsB(const std::string& a, const std::string& b) {
    const auto pa = splitPath(a), pb = splitPath(b);
    return pa.size() > pb.size() && std::equal(pb.begin(), pb.end(), pa.begin());
}

std::vector<std::string> Modmode::getCommonAncestors(const std::string& a, const std::string& b) {
    const auto pa = splitPath(a), pb = splitPath(b);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < pa.size() && i < pb.size() && pa[i] == pb[i]; ++i)
        out.push_back(pa[i]);
    return out;
}

std::string Modmode::getRelativePath(const std::string& path, const std::string& base) {
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // existing.
    if (!fs::exists(fs::symlink_status(path, error))) return "";
    if (!fs::is_directory(base, error)) return path;
    if (enforceSlashRule(path) == enforceSlashRule(base)) return path;
    // Only a path below the base has a relative form; any other is kept whole.
    if (!aContainsB(path, base)) return path;
    // With "mods/a/x.txt" and base "mods/a", the base's two parts are skipped and "x.txt" is left.
    return joined(splitPath(path), splitPath(base).size());
}

std::vector<std::string> Modmode::_getAllFilesFromDir(const std::string& folder, bool recursive,
                                                      bool includefolders) {
    std::vector<std::string> out;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return out;
    for (const auto& entry : sortedentries(folder)) {
        const std::string full = folder + "/" + entry.path().filename().string();
        // A link to a folder is listed like a file and not entered, so a link back up the tree
        // can't make the walk endless.
        if (!entry.is_directory(error) || entry.is_symlink(error)) {
            out.push_back(full);
            continue;
        }
        if (recursive) {
            const auto below = _getAllFilesFromDir(full, true, includefolders);
            out.insert(out.end(), below.begin(), below.end());
        }
        // A folder comes after its own contents when the walk is recursive.
        if (includefolders) out.push_back(full);
    }
    return out;
}

std::vector<std::string> Modmode::getAllFilesFromDir(const std::string& folder, bool recursive,
                                                     bool relative) {
    auto out = _getAllFilesFromDir(folder, recursive);
    return relative ? relativeto(std::move(out), folder) : out;
}

std::vector<std::string> Modmode::getAllFilesAndFoldersFromDir(const std::string& folder,
                                                               bool recursive, bool relative) {
    auto out = _getAllFilesFromDir(folder, recursive, true);
    return relative ? relativeto(std::move(out), folder) : out;
}

// An empty subfolder counts as content; a path that is no folder lists nothing and so gives true.
bool Modmode::isDirectoryEmpty(const std::string& folder) {
    return getAllFilesAndFoldersFromDir(folder, true, false).empty();
}

} // namespace states
