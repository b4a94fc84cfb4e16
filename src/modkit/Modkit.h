#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modkit/ModPack.h"
#include "modkit/ModkitError.h"
#include "modkit/backends/ModkitAssetType.h"

namespace dyn {
class Class;
}

namespace modkit::backends {
class ModkitAssetLibrary;
}

namespace modkit::util {
class SemanticVersion;
}

namespace modkit {

class ModMetadata;
struct ModkitParams;

// The mod loader's front: lists the mods under a root, loads the enabled ones (metadata,
// versions, mod packs) and installs the asset library that looks in them first. Every
// problem goes to one callback as a coded report; the mod loader itself shows nothing and
// never stops.
class Modkit {
public:
    using ErrorCallback = std::function<void(const ModkitError&)>;

    struct State {
        // The caller's callback; reports are dropped while it is empty.
        ErrorCallback onError;
        // The mod and file being applied ("_merge/data/text/items.csv"); while both are set
        // every report names them first.
        std::string applyingmod;
        std::string applyingfile;
        // The mod whose folder is being read; reports name it as their mod.
        std::string mod;
        // The library of the last init that reached the asset front.
        std::shared_ptr<backends::ModkitAssetLibrary> library;
        // The folder lists that this load's passes loaded, one per mod-pack expansion.
        std::vector<std::vector<std::string>> packlists;
        void reset() { *this = State(); }
    };
    static State& state();

    // Names the mod file being applied for the reports raised until the scope ends.
    class Applying {
    public:
        Applying(const std::string& mod, const std::string& file);
        ~Applying();
        Applying(const Applying&) = delete;
        Applying& operator=(const Applying&) = delete;
    };

    // The records of the mods of params.dirs that have metadata; refused ids, and mod packs
    // that loop or nest past MAXPACKPASSES, are reported naming the mod.
    static std::vector<ModMetadata> init(ModkitParams& params);
    static std::vector<ModMetadata> scan(const std::string& modRoot,
                                         const std::optional<std::string>& apiVersion = {},
                                         const ErrorCallback& callback = {});
    // Reports carry origin.
    static std::optional<ModMetadata> getMetadata(const std::string& dir,
                                                  const std::string& origin = "unknown");
    static std::optional<ModPack> getModPack(const std::optional<std::string>& text);
    static std::vector<std::string>
    listModFiles(std::optional<backends::ModkitAssetType> type = std::nullopt);
    static std::vector<std::string> getDefaultIgnoreList();
    // A mod id is one folder name: not empty, "." or "..", without "/" or "\".
    static bool validid(const std::string& id);
    static constexpr int MAXPACKPASSES = 8;

    static void error(const std::string& code, const std::string& message,
                      const std::string& origin = "");
    static void warning(const std::string& code, const std::string& message,
                        const std::string& origin = "");
    static void notice(const std::string& code, const std::string& message,
                       const std::string& origin = "");

    // Registers every class and enumeration of the mod loader by name, out of scripts' reach.
    static void registerclasses();
    static const dyn::Class& reflection();

private:
    // One pass of init; mod packs add passes.
    static std::vector<ModMetadata> load(ModkitParams& params);
    static void initModPack(ModkitParams& params);
    // The API check of one mod against the game's version (given as gameText).
    static void check(ModMetadata& meta, const std::string& name, const util::SemanticVersion& game,
                      const std::string& gameText, const std::string& origin);
    static void report(ModkitErrorType severity, const std::string& code,
                       const std::string& message, const std::string& origin);
};

} // namespace modkit
