#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modkit/Framework.h"
#include "modkit/ModkitError.h"
#include "modkit/backends/ModkitAssetType.h"

namespace modkit::backends {
class IBackend;
}

namespace modkit::format {
class ParseRules;
}

namespace modkit {

// What Modkit::init loads and how.
struct ModkitParams {
    std::function<void(const ModkitError&)> errorCallback;
    // The folder holding the mod folders.
    std::string modRoot;
    // Mod folder names in load order; init turns them into full paths and drops refused ones.
    std::vector<std::string> dirs;
    // Empty: "*.*.*".
    std::string apiVersion;
    // The i-th pattern for the i-th entry of dirs.
    std::optional<std::vector<std::string>> modVersions;
    std::vector<std::string> ignoredFiles;
    std::optional<Framework> framework;
    std::map<std::string, backends::ModkitAssetType> extensionMap;
    std::shared_ptr<format::ParseRules> parseRules;
    std::function<std::shared_ptr<backends::IBackend>()> customBackend;
};

} // namespace modkit
