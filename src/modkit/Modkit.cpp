#include "modkit/Modkit.h"

#include <memory>
#include <string_view>

#include "dyn/ClassBuilder.h"
#include "dyn/EnumType.h"
#include "dyn/Registry.h"
#include "modkit/ModMetadata.h"
#include "modkit/backends/LimeBackend.h"
#include "modkit/backends/ModkitAssets.h"
#include "modkit/format/CSV.h"
#include "modkit/format/CSVParseFormat.h"
#include "modkit/format/JSONParseFormat.h"
#include "modkit/format/JsonHelp.h"
#include "modkit/format/LinesParseFormat.h"
#include "modkit/format/ParseRules.h"
#include "modkit/format/PlainTextParseFormat.h"
#include "modkit/format/TSV.h"
#include "modkit/format/TSVParseFormat.h"
#include "modkit/format/XMLMerge.h"
#include "modkit/format/XMLParseFormat.h"
#include "modkit/util/Util.h"

namespace modkit {

Modkit::State& Modkit::state() {
    static State s;
    return s;
}

Modkit::Applying::Applying(const std::string& mod, const std::string& file) {
    state().applyingmod = mod;
    state().applyingfile = file;
}

Modkit::Applying::~Applying() {
    state().applyingmod.clear();
    state().applyingfile.clear();
}

void Modkit::report(ModkitErrorType severity, const std::string& code, const std::string& message,
                    const std::string& origin) {
    const State& s = state();
    if (!s.onError) return;
    std::string text = message;
    if (!s.applyingmod.empty())
        text = "Mod \"" + s.applyingmod + "\", " + s.applyingfile + ": " + message;
    const std::string& mod = s.applyingmod.empty() ? s.mod : s.applyingmod;
    s.onError(ModkitError{severity, code, text, origin.empty() ? "unknown" : origin, mod});
}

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

void addenum(std::string name, std::initializer_list<std::string_view> constructors) {
    std::vector<dyn::EnumType::Constructor> ctors;
    for (std::string_view c : constructors) ctors.push_back({std::string(c), 0});
    auto type = std::make_unique<dyn::EnumType>(std::move(name), std::move(ctors));
    type->setHidden(true);
    dyn::Registry::global().addEnum(std::move(type));
}

} // namespace

const dyn::Class& Modkit::reflection() {
    using T = const std::string&;
    static const dyn::Class& cls =
        dyn::ClassBuilder<Modkit>("modkit.Modkit")
            .staticMethod("error", [](T c, T m, T o) { error(c, m, o); })
            .staticMethod("warning", [](T c, T m, T o) { warning(c, m, o); })
            .staticMethod("notice", [](T c, T m, T o) { notice(c, m, o); })
            .staticMethod("getDefaultIgnoreList", [] { return getDefaultIgnoreList(); })
            .hiddenClass()
            .build();
    return cls;
}

void Modkit::registerclasses() {
    static const bool once = [] {
        addenum("modkit.ModkitErrorType", {"NOTICE", "WARNING", "ERROR"});
        addenum("modkit.format.TextFileFormat",
                {"PLAINTEXT", "LINES", "CSV", "TSV", "XML", "JSON"});
        addenum("modkit.format.EndLineType", {"LF", "CR", "CRLF", "ANY"});
        addenum("modkit.Framework", {"NME", "LIME", "OPENFL", "HEAPS", "KHA", "CUSTOM", "UNKNOWN"});
        addenum("modkit.backends.ModkitAssetType",
                {"BYTES", "TEXT", "IMAGE", "VIDEO", "FONT", "AUDIO_GENERIC", "AUDIO_MUSIC",
                 "AUDIO_SOUND", "MANIFEST", "TEMPLATE", "UNKNOWN"});
        reflection();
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
