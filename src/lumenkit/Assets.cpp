#include "lumenkit/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "kit/sys/BaseFolder.h"

namespace lumenkit {

namespace fs = std::filesystem;

namespace {

bool safe(const std::string& id) {
    if (id.empty() || id[0] == '/' || id[0] == '\\') return false;
    const fs::path p(id);
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

std::string pathof(const std::string& id) { return kit::sys::BaseFolder::folder() + id; }

}  // namespace

bool Assets::exists(const std::string& id) {
    std::error_code ec;
    return safe(id) && fs::is_regular_file(pathof(id), ec);
}

kit::gpu::Bitmap Assets::bitmap(const std::string& id, std::string& error) {
    if (!exists(id)) {
        error = id + ": no such file";
        return {};
    }
    return kit::gpu::Bitmap::decodeFile(pathof(id), error);
}

bool Assets::text(const std::string& id, std::string& out) {
    if (!exists(id)) return false;
    std::ifstream in(pathof(id), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return static_cast<bool>(in) || in.eof();
}

std::vector<std::string> Assets::list() {
    std::vector<std::string> ids;
    const fs::path base(kit::sys::BaseFolder::folder());
    std::error_code ec;
    if (!fs::is_directory(base / "data", ec)) return ids;
    for (auto it = fs::recursive_directory_iterator(base / "data", ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (it->is_regular_file(ec)) ids.push_back(fs::relative(it->path(), base, ec).generic_string());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace lumenkit
