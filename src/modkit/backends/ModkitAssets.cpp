/*
 * Picks a backend for the wanted framework, builds a library on it and keeps that library in one
 * process-wide State. init makes the new backend before it removes the old library, so a failed
 * choice leaves the current one in place. The static readers forward to the current library and
 * answer false or nothing when there is none.
 */
#include "modkit/backends/ModkitAssets.h"

#include <array>

#include "dyn/ClassBuilder.h"
#include "modkit/Modkit.h"
#include "modkit/backends/LimeBackend.h"
#include "modkit/backends/OpenFLBackend.h"
#include "modkit/backends/StubBackend.h"

namespace modkit::backends {

ModkitAssets::State& ModkitAssets::state() {
    static State s;
    return s;
}

const dyn::Class& ModkitAssets::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<ModkitAssets>("modkit.backends.ModkitAssets")
            .staticField("library",
                         [] {
                             const auto& library = state().library;
                             return library ? dyn::Convert<std::vector<std::string>>::to(
                                                  library->dirs())
                                            : dyn::Value();
                         })
            .hiddenClass()
            .build();
    return cls;
}

std::string ModkitAssets::frameworkName(Framework framework) {
    // Indexed by the framework's numeric value, so the order has to follow the Framework enum.
    static const std::array<const char*, 7> names = {"NME", "LIME",   "OPENFL", "HEAPS",
                                                     "KHA", "CUSTOM", "UNKNOWN"};
    return names[static_cast<std::size_t>(framework)];
}

std::shared_ptr<IBackend> ModkitAssets::createBackend(Framework framework, const Params& params) {
    switch (framework) {
    case Framework::LIME: return std::make_shared<LimeBackend>();
    case Framework::OPENFL: return std::make_shared<OpenFLBackend>();
    case Framework::NME:
        // A stub is not null, so init carries on after the reported error and installs a library
        // whose exists, getText and getBytes find nothing.
        return std::make_shared<StubBackend>(
            "NMEBackend requires the nme library, did you forget to install it?");
    case Framework::HEAPS:
        return std::make_shared<StubBackend>(
            "HEAPSBackend requires the heaps library, did you forget to install it?");
    case Framework::CUSTOM:
        // Calling an empty std::function would throw, hence the test. A factory that returns null
        // ends as "failed_create_backend" in init.
        if (params.customBackend) return params.customBackend();
        Modkit::error("undefined_custom_backend", "params.customBackend was not defined!");
        return nullptr;
    default: return nullptr;
    }
}

std::shared_ptr<ModkitAssetLibrary> ModkitAssets::init(Params params) {
    Framework fw;
    if (params.framework) {
        fw = *params.framework;
        Modkit::notice("framework_init", " user specified " + frameworkName(fw));
    } else {
        fw = autoDetectFramework();
        Modkit::notice("framework_autodetect", " going with " + frameworkName(fw));
    }
    std::shared_ptr<IBackend> backend = createBackend(fw, params);
    if (!backend) {
        Modkit::error("failed_create_backend",
                      "could not create a backend for framework(" + frameworkName(fw) + ")!");
        return nullptr;
    }
    // The old library is destroyed before the new one is constructed, so the two never overlap;
    // the price is that a throwing constructor leaves no current library.
    uninstall();
    auto library = std::make_shared<ModkitAssetLibrary>(
        ModkitAssetLibrary::Params{backend, std::move(params.dirs), std::move(params.parseRules),
                                   std::move(params.ignoredFiles), std::move(params.extensionMap)});
    // The library is published only after the backend's init returns. Until then the static
    // readers find no library, and an exception here leaves none installed.
    backend->init();
    return state().library = library;
}

void ModkitAssets::uninstall() {
    // Other holders of the shared pointer may keep the object alive, so it is destroyed explicitly
    // instead of relying on the release below.
    if (state().library) state().library->destroy();
    state().library = nullptr;
}

bool ModkitAssets::exists(const std::string& id) {
    return state().library && state().library->exists(id);
}

std::optional<std::string> ModkitAssets::getText(const std::string& id) {
    return state().library ? state().library->getText(id) : std::nullopt;
}

std::optional<std::string> ModkitAssets::getBytes(const std::string& id) {
    return state().library ? state().library->getBytes(id) : std::nullopt;
}

} // namespace modkit::backends
