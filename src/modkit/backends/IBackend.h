#pragma once

#include <optional>
#include <string>

namespace modkit::backends {

class ModkitAssetLibrary;

// Binds the mod asset library to an asset system.
class IBackend {
public:
    virtual ~IBackend() = default;
    // Set by the library when it is built; cleared by destroy.
    ModkitAssetLibrary* modkitLibrary = nullptr;

    virtual void init() = 0;
    virtual void destroy() = 0;
    virtual void clearCache() = 0;
    virtual bool exists(const std::string& id) = 0;
    virtual std::optional<std::string> getBytes(const std::string& id) = 0;
    // The text with every mod's merges and appends applied.
    virtual std::optional<std::string> getText(const std::string& id) = 0;
    // The id without the asset system's own prefix, ready to join to a mod folder.
    virtual std::string stripAssetsPrefix(const std::string& id) = 0;
};

} // namespace modkit::backends
