/*
 * Carries the mod loader's reports to the caller's callback and opens the loader to access by
 * name. Errors, warnings and notices meet in report, which adds the mod and file that an Applying
 * scope has put into the shared state. For access by name, helpers turn callbacks, the parameter
 * record and metadata lists into their C++ forms or back, and the lambdas in reflection join them
 * to the static methods. registerclasses builds the descriptions of the loader's classes and
 * enumerations in one go.
 */
#include "modkit/Modkit.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Function.h"
#include "dyn/EnumNames.h"
#include "dyn/Registry.h"
#include "modkit/Framework.h"
#include "modkit/ModMetadata.h"
#include "modkit/ModkitParams.h"
#include "modkit/ModkitErrorType.h"
#include "modkit/backends/LimeBackend.h"
#include "modkit/backends/ModkitAssetLibrary.h"
#include "modkit/backends/ModkitAssetType.h"
#include "modkit/backends/ModkitAssets.h"
#include "modkit/format/CSV.h"
#include "modkit/format/CSVParseFormat.h"
#include "modkit/format/EndLineType.h"
#include "modkit/format/JSONParseFormat.h"
#include "modkit/format/JsonHelp.h"
#include "modkit/format/LinesParseFormat.h"
#include "modkit/format/ParseRules.h"
#include "modkit/format/PlainTextParseFormat.h"
#include "modkit/format/TSV.h"
#include "modkit/format/TSVParseFormat.h"
#include "modkit/format/TextFileFormat.h"
#include "modkit/format/XMLMerge.h"
#include "modkit/format/XMLParseFormat.h"
#include "modkit/util/Util.h"

namespace modkit {

// The state is made on first use, so this can be called from other static initializers. It is
// handed out by reference, and a change made through it is seen by all callers.
Modkit::State& Modkit::state() {
    static State s;
    return s;
}

// The names stay in the shared state until the destructor runs, so the object must be a named
// local; an unnamed temporary would clear them again at the end of its statement.
Modkit::Applying::Applying(const std::string& mod, const std::string& file) {
    state().applyingmod = mod;
    state().applyingfile = file;
}

// Clears the names rather than restoring earlier ones, so scopes must follow one another: an inner
// scope's end would leave the outer one's later reports without mod and file.
Modkit::Applying::~Applying() {
    state().applyingmod.clear();
    state().applyingfile.clear();
}

void Modkit::report(ModkitErrorType severity, const std::string& code, const std::string& message,
                    const std::string& origin) {
    const State& s = state();
    // Leaves before any text is put together, so a report nobody listens to costs little.
    if (!s.onError) return;
    // With mod hats and file _merge/data/text/items.csv being applied, the message "bad row"
    // becomes: Mod "hats", _merge/data/text/items.csv: bad row.
    std::string text = message;
    if (!s.applyingmod.empty())
        text = "Mod \"" + s.applyingmod + "\", " + s.applyingfile + ": " + message;
    // The mod being applied takes precedence over the one whose folder is being read. When neither
    // is set, the report carries an empty mod name.
    const std::string& mod = s.applyingmod.empty() ? s.mod : s.applyingmod;
    s.onError(ModkitError{severity, code, text, origin.empty() ? "unknown" : origin, mod});
}

// Reports and then returns to its caller, which has to decide for itself whether to go on;
// ModMetadata::fromJsonStr, for one, gives up and returns nothing.
void Modkit::error(const std::string& code, const std::string& message, const std::string& origin) {
    report(ModkitErrorType::ERROR, code, message, origin);
}

void Modkit::warning(const std::string& code, const std::string& message,
                     const std::string& origin) {
    report(ModkitErrorType::WARNING, code, message, origin);
}

void Modkit::notice(const std::string& code, const std::string& message,
                    const std::string& origin) {
    report(ModkitErrorType::NOTICE, code, message, origin);
}

namespace {

// The callback by name: a host function over the C++ one, or none.
dyn::Value callbackvalue(const Modkit::ErrorCallback& callback) {
    // An unset callback reads as null, so a reader can tell that there is none.
    if (!callback) return dyn::Value();
    // The callback is captured by copy, so this value goes on calling the same one after onError
    // has been replaced.
    return dyn::HostFunction::make("onError", 1, [callback](std::span<const dyn::Value> args) {
        // An argument that gives no ModkitError is passed over without calling the callback.
        if (auto report = dyn::Convert<std::shared_ptr<ModkitError>>::from(args[0]))
            callback(*report);
        return dyn::Value();
    });
}

Modkit::ErrorCallback callbackof(const dyn::FunctionPtr& f) {
    // Must stay an empty std::function: a lambda around a null pointer would count as set in
    // report and then be called.
    if (!f) return {};
    return [f](const ModkitError& e) {
        // The error arrives by reference and may end with the report, so the function gets a
        // shared copy that it can keep.
        const std::array<dyn::Value, 1> args = {
            dyn::Value::instance(std::make_shared<ModkitError>(e))};
        f->call(args);
    };
}

// The parameter record by name; a backend of one's own is C++'s alone.
ModkitParams paramsof(const dyn::Value& v) {
    ModkitParams p;
    // Anything but a record gives the default parameters.
    if (!v.isDict()) return p;
    const dyn::Dict& d = v.asDict();
    using Texts = std::vector<std::string>;
    p.errorCallback = callbackof(d.get("errorCallback").functionPtr());
    p.modRoot = dyn::Convert<std::string>::from(d.get("modRoot"));
    p.dirs = dyn::Convert<Texts>::from(d.get("dirs"));
    p.apiVersion = dyn::Convert<std::string>::from(d.get("apiVersion"));
    // Written only when an array is given; otherwise the default of ModkitParams stands. The
    // framework below is treated alike, keeping its default when the key is null.
    if (d.get("modVersions").isArray())
        p.modVersions = dyn::Convert<Texts>::from(d.get("modVersions"));
    p.ignoredFiles = dyn::Convert<Texts>::from(d.get("ignoredFiles"));
    if (!d.get("framework").isNull())
        p.framework = dyn::Convert<Framework>::from(d.get("framework"));
    if (const dyn::Value map = d.get("extensionMap"); map.isDict())
        for (const auto& e : map.asDict().entries())
            p.extensionMap[e.first] = backends::ModkitAssetTypes::fromString(e.second.toString());
    p.parseRules = dyn::Convert<std::shared_ptr<format::ParseRules>>::from(d.get("parseRules"));
    return p;
}

// Takes the list by value so that each record can be moved into its own shared instance. The order
// is kept.
dyn::Value records(std::vector<ModMetadata> metas) {
    dyn::Array out;
    for (ModMetadata& m : metas)
        out.push_back(dyn::Value::instance(std::make_shared<ModMetadata>(std::move(m))));
    return dyn::Value::array(std::move(out));
}

} // namespace

const dyn::Class& Modkit::reflection() {
    using T = const std::string&;
    // Reading onError gives a new wrapper each time, not the function object that was set, so the
    // two cannot be compared for identity. The library has a getter and no setter.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Modkit>("modkit.Modkit")
            .staticField(
                "onError", [] { return callbackvalue(state().onError); },
                [](const dyn::FunctionPtr& f) { state().onError = callbackof(f); })
            .staticField("library", [] { return state().library; })
            // As in C++, the record's dirs come back as the full paths loaded.
            .staticMethod("init",
                          [](const dyn::Value& record) {
                              ModkitParams params = paramsof(record);
                              // Has to run before the dirs are written back: init works on params,
                              // a separate copy, and the caller's record learns of the loaded
                              // paths only through the set below.
                              dyn::Value loaded = records(init(params));
                              if (record.isDict())
                                  record.asDict().set(
                                      "dirs",
                                      dyn::Convert<std::vector<std::string>>::to(params.dirs));
                              return loaded;
                          })
            .staticMethod("scan",
                          [](T root, std::optional<std::string> api, const dyn::FunctionPtr& f) {
                              // A null function becomes an empty ErrorCallback, the same as the
                              // default argument of scan.
                              return records(scan(root, api, callbackof(f)));
                          })
            .staticMethod("getMetadata",
                          [](T dir) -> std::shared_ptr<ModMetadata> {
                              // Called without an origin, so reports from here carry the default
                              // "unknown". No metadata becomes a null pointer.
                              std::optional<ModMetadata> m = getMetadata(dir);
                              return m ? std::make_shared<ModMetadata>(std::move(*m)) : nullptr;
                          })
            .staticMethod("getModPack",
                          [](std::optional<std::string> text) {
                              return ModMetadata::packValue(getModPack(text));
                          })
            .staticMethod("listModFiles",
                          [](std::optional<std::string> type) {
                              return listModFiles(backends::ModkitAssetTypes::fromOptional(type));
                          })
            .staticMethod("error", [](T c, T m, T o) { error(c, m, o); })
            .staticMethod("warning", [](T c, T m, T o) { warning(c, m, o); })
            .staticMethod("notice", [](T c, T m, T o) { notice(c, m, o); })
            .staticMethod("getDefaultIgnoreList", [] { return getDefaultIgnoreList(); })
            .hiddenClass()
            .build();
    return cls;
}

void Modkit::registerclasses() {
    // The initializer of a local static runs once, so repeated calls do nothing more. The bool
    // exists only to give the lambda something to initialize.
    static const bool once = [] {
        dyn::enumTypeOf<ModkitErrorType>();
        dyn::enumTypeOf<format::TextFileFormat>();
        dyn::enumTypeOf<format::EndLineType>();
        dyn::enumTypeOf<Framework>();
        // The asset type takes its names from ModkitAssetTypes at run time, so it is registered by
        // a direct call instead of through enumTypeOf.
        dyn::registeredEnum("modkit.backends.ModkitAssetType", backends::ModkitAssetTypes::names(),
                            true);
        // These calls are made for their effect and the returned descriptions are dropped. The
        // descriptions are built lazily, so a class such as ModMetadata, if left out here, would
        // have none until something else called its reflection.
        reflection();
        backends::ModkitAssetLibrary::reflection();
        ModkitError::reflection();
        ModMetadata::reflection();
        format::JsonHelp::reflection();
        util::Util::reflection();
        format::ParseRules::reflection();
        format::PlainTextParseFormat::reflection();
        format::LinesParseFormat::reflection();
        format::CSV::reflection();
        format::TSV::reflection();
        format::CSVParseFormat::reflection();
        format::TSVParseFormat::reflection();
        format::XMLParseFormat::reflection();
        format::XMLMerge::reflection();
        format::JSONParseFormat::reflection();
        backends::ModkitAssets::reflection();
        backends::LimeBackend::reflection();
        return true;
    }();
    (void)once;
}

} // namespace modkit
