#pragma once

#include <memory>

#include "lumenkit/AssetSource.h"
#include "modkit/backends/ModkitAssetType.h"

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

    // The kit's typed queries. Kit types are "BINARY", "FONT", "IMAGE", "MUSIC", "SOUND",
    // "TEXT", "TEMPLATE", "MANIFEST"; no type (empty) counts a file of any type.
    static ModkitAssetType LimeToPoly(const std::string& kittype);
    static std::string PolyToLime(std::optional<ModkitAssetType> type);
    bool exists(const std::string& id, const std::string& kittype = "") const;
    // A mod file whatever its type (sounds too), else the fallback's file.
    bool isLocal(const std::string& id, const std::string& kittype = "") const;
    std::optional<std::string> getBytes(const std::string& id) const;
    std::optional<std::string> getPath(const std::string& id) const;
    // Mod ids of the type first, then the fallback's, each once.
    std::vector<std::string> list(const std::string& kittype) const;

    // Drops the mod library: from then on only the fallback answers.
    void destroy() { p_ = nullptr; }
    const lumenkit::AssetSource* fallback() const { return fallback_.get(); }

private:
    // Whether a mod's copy serves the id (never for sounds).
    bool modserves(const std::string& id) const;
    bool modholds(const std::string& id) const;
    // The fallback's file of the id, typed as the kit types the install's files.
    bool fallbackholds(const std::string& id, const std::string& kittype) const;

    const ModkitAssetLibrary* p_;
    std::shared_ptr<const lumenkit::AssetSource> fallback_;
};

} // namespace modkit::backends
