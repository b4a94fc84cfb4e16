#pragma once

#include <memory>

#include "modkit/backends/IBackend.h"

namespace lumenkit {
class AssetSource;
}

namespace modkit::backends {

class LimeModLibrary;

// Puts the mod library in front of the install in the asset store, and takes it away.
class LimeBackend : public IBackend {
public:
    void init() override;
    void destroy() override;
    // Empties the store's decoded pictures, sounds and fonts.
    void clearCache() override;
    bool exists(const std::string& id) override;
    std::optional<std::string> getBytes(const std::string& id) override;
    std::optional<std::string> getText(const std::string& id) override;
    // Takes one leading "assets/" away.
    std::string stripAssetsPrefix(const std::string& id) override;

    const std::shared_ptr<LimeModLibrary>& modLibrary() const { return modLibrary_; }
    // The install, as the store had it when mods were first loaded.
    static std::shared_ptr<const lumenkit::AssetSource> getDefaultAssetLibrary();

private:
    std::shared_ptr<LimeModLibrary> modLibrary_;
    std::shared_ptr<const lumenkit::AssetSource> fallback_;
};

} // namespace modkit::backends
