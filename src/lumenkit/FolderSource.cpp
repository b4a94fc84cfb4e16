/*
 * Serves the files below the root's data folder as assets. An id passes safeid, which looks at its
 * text only, and then inside, which resolves links on disk. filepath joins both checks and read
 * goes through it, while list applies inside to links alone.
 */
#include "lumenkit/FolderSource.h"

#include "kit/log/Log.h"
#include "kit/sys/AtomicFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace lumenkit {

namespace fs = std::filesystem;

FolderSource::FolderSource(std::string root) : root_(std::move(root)) {
    if (!root_.empty() && root_.back() != '/') root_ += '/';
}

bool FolderSource::safeid(const std::string& id) {
    if (id.empty() || id[0] == '/' || id[0] == '\\') return false;
    if (id.size() >= 2 && id[1] == ':') return false;
    std::size_t from = 0;
    while (from <= id.size()) {
        std::size_t end = id.find_first_of("/\\", from);
        // The last segment runs to the end of the id, so "a/.." is refused, while "a..b" passes as
        // one ordinary name.
        if (end == std::string::npos) end = id.size();
        if (id.compare(from, end - from, "..") == 0) return false;
        from = end + 1;
    }
    return true;
}

bool FolderSource::inside(const std::string& id) const {
    std::error_code ec;
    // Inside data/: a link from there to a file beside it is as foreign as one outside.
    const fs::path root = fs::canonical(fs::path(root_) / "data", ec);
    if (ec) return false;
    const fs::path file = fs::weakly_canonical(fs::path(root_) / id, ec);
    // The added slash keeps a neighbour such as data2 from counting as data.
    return !ec && file.string().starts_with(root.string() + "/");
}

std::vector<std::string> FolderSource::list() const {
    std::vector<std::string> ids;
    const fs::path base(root_);
    std::error_code ec;
    if (!fs::is_directory(base / "data", ec)) return ids;
    auto it = fs::recursive_directory_iterator(base / "data", ec);
    // An error ends the walk, and the ids found so far are still returned.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string id = it->path().lexically_relative(base).generic_string();
        if (!it->is_symlink(ec) || inside(id)) ids.push_back(std::move(id));
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::optional<std::string> FolderSource::read(const std::string& id) const {
    const std::string path = filepath(id);
    std::string bytes, error;
    if (path.empty()) return std::nullopt;
    if (!kit::sys::AtomicFile::read(path, bytes, &error, MAXBYTES)) {
        if (!error.empty()) kit::log::Log::error("Data file " + error + "; it is not loaded.");
        return std::nullopt;
    }
    return bytes;
}

std::string FolderSource::filepath(const std::string& id) const {
    // A file that does not exist can still get a path, since inside resolves only the part that is
    // there.
    return safeid(id) && inside(id) ? root_ + id : "";
}

} // namespace lumenkit
