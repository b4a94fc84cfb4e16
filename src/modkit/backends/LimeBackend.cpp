/*
 * Switches the asset store between the install alone and a mod library laid over it. init captures
 * the install, wraps it and makes the wrapper the store's one added source; destroy takes it out
 * again. The captured install sits in one static state shared by all instances, while reads go to
 * this instance's mod library and find nothing before init or after destroy.
 */
#include "modkit/backends/LimeBackend.h"

#include "dyn/ClassBuilder.h"
#include "kit/sys/BaseFolder.h"
#include "lumenkit/Data.h"
#include "lumenkit/FolderSource.h"
#include "modkit/backends/LimeModLibrary.h"
#include "modkit/util/Util.h"

namespace modkit::backends {

namespace {

// A store that has built its index builds it again over the new chain.
void reindex() {
    if (!lumenkit::Data::state().chain.empty()) lumenkit::Data::initassets();
}

} // namespace

LimeBackend::State& LimeBackend::state() {
    static State s;
    return s;
}

const dyn::Class& LimeBackend::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<LimeBackend>("modkit.backends.LimeBackend")
            .staticField("defaultAssetLibrary",
                         [] {
                             // Looks at the state directly, since getDefaultAssetLibrary would
                             // capture an install as a side effect of reading the field.
                             const auto& captured = state().defaultAssetLibrary;
                             return captured ? dyn::Value(captured->describe()) : dyn::Value();
                         })
            .hiddenClass()
            .build();
    return cls;
}

std::shared_ptr<const lumenkit::AssetSource> LimeBackend::getDefaultAssetLibrary() {
    auto& captured = state().defaultAssetLibrary;
    if (captured) return captured;
    const auto& install = lumenkit::Data::state().install;
    captured = install ? install
                       : std::make_shared<lumenkit::FolderSource>(kit::sys::BaseFolder::folder());
    return captured;
}

void LimeBackend::restoreDefaultAssetLibrary() {
    if (state().defaultAssetLibrary) lumenkit::Data::clearsources();
}

void LimeBackend::init() {
    fallback_ = getDefaultAssetLibrary();
    modLibrary_ = std::make_shared<LimeModLibrary>(modkitLibrary, fallback_);
    // An earlier source must go first, or it would stay in the chain beside the new one.
    lumenkit::Data::clearsources();
    lumenkit::Data::addsource(modLibrary_);
    reindex();
}

void LimeBackend::destroy() {
    restoreDefaultAssetLibrary();
    modkitLibrary = nullptr;
    // Another holder may still share the wrapper; cut off from the mod library, it goes on
    // answering from the install.
    if (modLibrary_) modLibrary_->destroy();
    modLibrary_ = nullptr;
    fallback_ = nullptr;
    // Comes last, so the new index is built over the chain without the mods.
    reindex();
}

void LimeBackend::clearCache() {
    // The first load's library clears before anything was captured: nothing to drop then.
    if (state().defaultAssetLibrary) emptyStoreCaches();
}

void LimeBackend::emptyStoreCaches() {
    auto& data = lumenkit::Data::state();
    data.bitmaps.clear();
    data.sounds.clear();
    data.fonts.clear();
}

bool LimeBackend::exists(const std::string& id) { return modLibrary_ && modLibrary_->exists(id); }

std::optional<std::string> LimeBackend::getBytes(const std::string& id) {
    return modLibrary_ ? modLibrary_->getBytes(id) : std::nullopt;
}

std::optional<std::string> LimeBackend::getText(const std::string& id) {
    return modLibrary_ ? modLibrary_->read(id) : std::nullopt;
}

std::string LimeBackend::stripAssetsPrefix(const std::string& id) {
    return util::Util::stripAssetsPrefix(id);
}

} // namespace modkit::backends
