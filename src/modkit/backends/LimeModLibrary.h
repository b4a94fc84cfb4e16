#pragma once

#include <memory>

#include "lumenkit/AssetSource.h"

namespace modkit::backends {

class ModkitAssetLibrary;

// The source in front of the install while mods are loaded: an id a mod holds is served
// from the winning mod's file, any other from the install (the fallback); every text gets
// every mod's merges and appends. Sounds always come from the install.
class LimeModLibrary : public lumenkit::AssetSource {
public:
    LimeModLibrary(const ModkitAssetLibrary* library,
                   std::shared_ptr<const lumenkit::AssetSource> fallback);

    // Mod ids first, then the fallback's ids that no mod holds (compared without case).
    std::vector<std::string> list() const override;
    std::optional<std::string> read(const std::string& id) const override;
    std::string filepath(const std::string& id) const override;
    std::string describe() const override;

    // Drops the mod library: from then on only the fallback answers.
    void destroy() { p_ = nullptr; }
    const lumenkit::AssetSource* fallback() const { return fallback_.get(); }

private:
    // Whether a mod's copy serves the id (never for sounds).
    bool modserves(const std::string& id) const;

    const ModkitAssetLibrary* p_;
    std::shared_ptr<const lumenkit::AssetSource> fallback_;
};

} // namespace modkit::backends
