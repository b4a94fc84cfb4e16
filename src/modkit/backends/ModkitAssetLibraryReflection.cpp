/*
 * Publishes the asset library's methods to the dyn layer, turning asset types into names and back
 * at that border. Incoming names pass through ModkitAssetTypes::fromOptional and outgoing types
 * through typetext, so dynamic callers handle a type as text.
 */
#include "dyn/ClassBuilder.h"
#include "modkit/backends/ModkitAssetLibrary.h"

namespace modkit::backends {

namespace {

using L = ModkitAssetLibrary;
using T = const std::string&;

// An absent type becomes an empty dyn::Value rather than the text "UNKNOWN", which keeps "no type"
// apart from "type not recognised".
dyn::Value typetext(std::optional<ModkitAssetType> type) {
    return type ? dyn::Value(ModkitAssetTypes::name(*type)) : dyn::Value();
}

} // namespace

const dyn::Class& ModkitAssetLibrary::reflection() {
    static const dyn::Class& cls =
        dyn::ClassBuilder<L>("modkit.backends.ModkitAssetLibrary")
            .field("dirs", [](L& l) { return l.dirs(); })
            .method("destroy", [](L& l) { l.destroy(); })
            .method("exists", [](L& l, T id) { return l.exists(id); })
            .method("getText", [](L& l, T id) { return l.getText(id); })
            .method("getBytes", [](L& l, T id) { return l.getBytes(id); })
            .method("check",
                    [](L& l, T id, std::optional<std::string> type) {
                        // A misspelt name such as "IMGE" arrives as UNKNOWN and still restricts
                        // the check; a missing argument alone lifts the restriction.
                        return l.check(id, ModkitAssetTypes::fromOptional(type));
                    })
            .method("getType", [](L& l, T id) { return typetext(l.getType(id)); })
            .method("file", [](L& l, T id, T folder) { return l.file(id, folder); })
            .method("checkDirectly",
                    [](L& l, T id, T folder) { return l.checkDirectly(id, folder); })
            .method("getTextDirectly",
                    [](L& l, T id, T folder) { return l.getTextDirectly(id, folder); })
            .method("mergeAndAppendText",
                    [](L& l, T id, T text) { return l.mergeAndAppendText(id, text); })
            .method("listModFiles",
                    [](L& l, std::optional<std::string> type) {
                        return l.listModFiles(ModkitAssetTypes::fromOptional(type));
                    })
            .method("getExtensionType",
                    [](L& l, T ext) { return typetext(l.getExtensionType(ext)); })
            .hiddenClass()
            .build();
    // The class is built on the first call, once even with concurrent callers, and later calls
    // return the same object.
    return cls;
}

} // namespace modkit::backends
