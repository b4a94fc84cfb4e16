#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "modkit/Framework.h"
#include "modkit/backends/ModkitAssetLibrary.h"

namespace dyn {
class Class;
}

namespace modkit::backends {

// Chooses the backend for the asset system and installs a new mod asset library on it;
// at most one library is current.
class ModkitAssets {
public:
    struct Params {
        // Nothing: the asset system this program runs on.
        std::optional<Framework> framework;
        // Makes the backend when framework is CUSTOM.
        std::function<std::shared_ptr<IBackend>()> customBackend;
        std::vector<std::string> dirs;
        std::shared_ptr<format::ParseRules> parseRules;
        std::vector<std::string> ignoredFiles;
        std::map<std::string, ModkitAssetType> extensionMap;
    };
    struct State {
        std::shared_ptr<ModkitAssetLibrary> library;
        void reset() { *this = State(); }
    };
    static State& state();
    // Host-only: "library" is the current library's mod folders, or null.
    static const dyn::Class& reflection();

    // The new library, or null (the current one stays) when no backend could be made.
    // Throws what the library's construction throws; the old library is gone by then.
    static std::shared_ptr<ModkitAssetLibrary> init(Params params);
    // Takes the current library and its backend away.
    static void uninstall();
    static bool exists(const std::string& id);
    static std::optional<std::string> getText(const std::string& id);
    static std::optional<std::string> getBytes(const std::string& id);
    static Framework autoDetectFramework() { return Framework::OPENFL; }
    static std::string frameworkName(Framework framework);

private:
    static std::shared_ptr<IBackend> createBackend(Framework framework, const Params& params);
};

} // namespace modkit::backends
