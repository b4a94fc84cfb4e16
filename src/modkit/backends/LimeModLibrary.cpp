#include "modkit/backends/LimeModLibrary.h"

#include <algorithm>
#include <unordered_set>

#include "lumenkit/S.h"
#include "modkit/backends/ModkitAssetLibrary.h"
#include "modkit/fs/SysFileSystem.h"
#include "modkit/util/Util.h"

namespace modkit::backends {

LimeModLibrary::LimeModLibrary(const ModkitAssetLibrary* library,
                               std::shared_ptr<const lumenkit::AssetSource> fallback)
    : p_(library), fallback_(std::move(fallback)) {}

bool LimeModLibrary::modserves(const std::string& id) const {
    return p_ && p_->check(id) && p_->getType(id) != ModkitAssetType::AUDIO_GENERIC;
}

std::vector<std::string> LimeModLibrary::list() const {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    if (p_) {
        for (const std::string& id : p_->listModFiles())
            if (modserves(id) && seen.insert(lumenkit::S::lowercase(id)).second) out.push_back(id);
    }
    if (fallback_) {
        for (std::string& id : fallback_->list())
            if (seen.insert(lumenkit::S::lowercase(id)).second) out.push_back(std::move(id));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> LimeModLibrary::read(const std::string& id) const {
    std::optional<std::string> base;
    if (modserves(id))
        base = fs::SysFileSystem::getFileContent(p_->file(id));
    else if (fallback_)
        base = fallback_->read(id);
    // Merge and append files never make a text out of nothing.
    if (!base || !p_) return base;
    return p_->mergeAndAppendText(id, *base);
}

std::string LimeModLibrary::filepath(const std::string& id) const {
    if (modserves(id)) return p_->file(id);
    return fallback_ ? fallback_->filepath(id) : "";
}

std::string LimeModLibrary::describe() const {
    std::string text = "mods";
    if (p_) text += " [" + util::Util::uJoin(p_->dirs(), ", ") + "]";
    return fallback_ ? text + " before " + fallback_->describe() : text;
}

} // namespace modkit::backends
