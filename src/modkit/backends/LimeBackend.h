#pragma once

#include <memory>

#include "modkit/backends/IBackend.h"

namespace dyn {
class Class;
}

namespace lumenkit {
class AssetSource;
}

namespace modkit::backends {

class LimeModLibrary;

// Puts the mod library in front of the install in the asset store, and takes it away.
class LimeBackend : public IBackend {
public:
    struct State {
        // The install as the store had it at the first load of mods; every later load wraps
        // the same one, never an earlier mod library.
        std::shared_ptr<const lumenkit::AssetSource> defaultAssetLibrary;
        void reset() { *this = State(); }
    };
    static State& state();
    // Host-only: "defaultAssetLibrary" names the captured install, or is null.
    static const dyn::Class& reflection();

    void init() override;
    void destroy() override;
    // Empties the store's decoded pictures, sounds and fonts once a default was captured.
    void clearCache() override;
    bool exists(const std::string& id) override;
    std::optional<std::string> getBytes(const std::string& id) override;
    std::optional<std::string> getText(const std::string& id) override;
    // Takes one leading "assets/" away.
    std::string stripAssetsPrefix(const std::string& id) override;

    const std::shared_ptr<LimeModLibrary>& modLibrary() const { return modLibrary_; }
    const std::shared_ptr<const lumenkit::AssetSource>& fallback() const { return fallback_; }
    // The install, captured when mods are first loaded.
    static std::shared_ptr<const lumenkit::AssetSource> getDefaultAssetLibrary();
    // The install alone serves again.
    static void restoreDefaultAssetLibrary();

protected:
    static void emptyStoreCaches();

private:
    std::shared_ptr<LimeModLibrary> modLibrary_;
    std::shared_ptr<const lumenkit::AssetSource> fallback_;
};

} // namespace modkit::backends
