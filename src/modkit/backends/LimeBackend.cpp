#include "modkit/backends/LimeBackend.h"

#include "kit/sys/BaseFolder.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "modkit/backends/LimeModLibrary.h"
#include "modkit/backends/ModkitAssetLibrary.h"
#include "modkit/fs/SysFileSystem.h"
#include "modkit/util/Util.h"

namespace modkit::backends {

namespace {

// A store that has built its index builds it again over the new chain.
void reindex() {
    if (!lumenkit::Data::state().chain.empty()) lumenkit::Data::initassets();
}

} // namespace

std::shared_ptr<const lumenkit::AssetSource> LimeBackend::getDefaultAssetLibrary() {
    const auto& install = lumenkit::Data::state().install;
    if (install) return install;
    return std::make_shared<lumenkit::FolderSource>(kit::sys::BaseFolder::folder());
}

void LimeBackend::init() {
    fallback_ = getDefaultAssetLibrary();
    modLibrary_ = std::make_shared<LimeModLibrary>(modkitLibrary, fallback_);
    lumenkit::Data::clearsources();
    lumenkit::Data::addsource(modLibrary_);
    reindex();
}

void LimeBackend::destroy() {
    lumenkit::Data::clearsources();
    modkitLibrary = nullptr;
    if (modLibrary_) modLibrary_->destroy();
    modLibrary_ = nullptr;
    fallback_ = nullptr;
    reindex();
}

void LimeBackend::clearCache() {
    auto& data = lumenkit::Data::state();
    data.bitmaps.clear();
    data.sounds.clear();
    data.fonts.clear();
}

bool LimeBackend::exists(const std::string& id) {
    if (modkitLibrary && modkitLibrary->check(id)) return true;
    return fallback_ && fallback_->read(id).has_value();
}

std::optional<std::string> LimeBackend::getBytes(const std::string& id) {
    if (modkitLibrary && modkitLibrary->check(id))
        return fs::SysFileSystem::getFileBytes(modkitLibrary->file(id));
    return fallback_ ? fallback_->read(id) : std::nullopt;
}

std::optional<std::string> LimeBackend::getText(const std::string& id) {
    return modLibrary_ ? modLibrary_->read(id) : std::nullopt;
}

std::string LimeBackend::stripAssetsPrefix(const std::string& id) {
    return util::Util::stripAssetsPrefix(id);
}

} // namespace modkit::backends
