#include "game/app/ManifestResources.h"

#include "dyn/Dict.h"
#include "dyn/Std.h"
#include "kit/sys/BaseFolder.h"

void ManifestResources::init(const dyn::Value& config) {
    auto& s = state();
    s.reset();
    if (config.isDict() && config.asDict().has("rootPath"))
        s.rootpath = dyn::Std::string(config.asDict().get("rootPath"));
    if (s.rootpath.empty()) s.rootpath = kit::sys::BaseFolder::folder();
    if (s.rootpath.back() != '/') s.rootpath += '/';
    s.libraryPaths["default"] = s.rootpath + "manifest/default.json";
    // The asset index is built when the framework starts: the library is loaded by name.
    s.preloadLibraryNames.push_back("default");
}
