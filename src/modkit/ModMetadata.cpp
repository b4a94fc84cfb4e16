/*
 * Converts a mod's metadata between JSON text and a ModMetadata record, and describes that record
 * for access by name. Reading is all or nothing: the text must be a JSON object and both versions
 * must parse, else one coded error goes to Modkit::error and no record comes back. Writing uses
 * the same keys as reading. The id, the icon and the mod pack fields take no part in either
 * direction, so whoever builds the full record has to fill them in separately.
 */
#include "modkit/ModMetadata.h"

#include <nlohmann/json.hpp>

#include "dyn/ClassBuilder.h"
#include "dyn/Dict.h"
#include "dyn/Error.h"
#include "dyn/Json.h"
#include "modkit/Modkit.h"
#include "modkit/format/JsonHelp.h"

namespace modkit {

using format::JsonHelp;
using util::SemanticVersion;

namespace {

// The version, or nothing after reporting code with the thrown message and the file's text.
std::optional<SemanticVersion> version(const std::string& text, const char* code, const char* what,
                                       const std::string& whole, const std::string& origin) {
    try {
        return SemanticVersion::fromString(text);
    } catch (const SemanticVersion::Error& e) {
        // The report quotes the complete metadata text, so the bad version can be seen in its
        // surroundings.
        Modkit::error(code,
                      std::string("Error parsing ") + what + ": (" + e.what() +
                          ") _modkit_meta.json was : " + whole,
                      origin);
        return std::nullopt;
    }
}

} // namespace

std::optional<ModMetadata> ModMetadata::fromJsonStr(const std::string& text,
                                                    const std::string& file,
                                                    const std::string& origin) {
    dyn::Value doc;
    try {
        doc = dyn::Json::parse(text, file);
    } catch (const dyn::Error& e) {
        Modkit::error("parse_mod_meta", std::string("Could not read mod metadata file ") + e.what(),
                      origin);
        return std::nullopt;
    }
    // Text such as [1] or 5 is valid JSON and gets past the parser, but has no keys to read.
    if (!doc.isDict()) {
        Modkit::error("parse_mod_meta",
                      "Could not read mod metadata file " + file + ": it is not a JSON object",
                      origin);
        return std::nullopt;
    }
    ModMetadata m;
    m.title = JsonHelp::str(doc, "title");
    m.description = JsonHelp::str(doc, "description");
    m.author = JsonHelp::str(doc, "author");
    // The API version is read first and a failure returns at once, so a text with two bad versions
    // reports only this one.
    auto api = version(JsonHelp::str(doc, "api_version"), "parse_mod_api_version", "api version",
                       text, origin);
    if (!api) return std::nullopt;
    auto mod = version(JsonHelp::str(doc, "mod_version"), "parse_mod_version", "mod version", text,
                       origin);
    if (!mod) return std::nullopt;
    m.apiVersion = *api;
    m.modVersion = *mod;
    m.license = JsonHelp::str(doc, "license");
    m.licenseRef = JsonHelp::str(doc, "license_ref");
    m.metaData = JsonHelp::mapStr(doc, "metadata");
    return m;
}

std::string ModMetadata::toJsonStr() const {
    // The ordered form keeps keys as they are inserted, so title comes first; plain nlohmann::json
    // would sort them by name.
    nlohmann::ordered_json doc;
    doc["title"] = title;
    doc["description"] = description;
    doc["author"] = author;
    doc["api_version"] = apiVersion.toString();
    doc["mod_version"] = modVersion.toString();
    doc["license"] = license;
    doc["license_ref"] = licenseRef;
    // Made an object from the start, because a default value is null and an empty metaData would
    // then be written as null instead of {}.
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();
    for (const auto& [key, value] : metaData) extra[key] = value;
    doc["metadata"] = extra;
    // Text that is not valid UTF-8 gets replacement characters; with the default handler dump
    // would throw. The false leaves characters beyond ASCII unescaped.
    return doc.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

using M = ModMetadata;

// By name a version reads as its text; a text that does not parse leaves it as it was.
template <util::SemanticVersion M::*V>
void versionfield(dyn::ClassBuilder<M>& b, const char* name) {
    // The member pointer is a template argument, so neither lambda captures anything and one
    // function serves both versions. The setter assigns only after fromString has returned, which
    // is why a throw leaves the old version in place.
    b.field(
        name, [](M& m) { return (m.*V).toString(); },
        [](M& m, const std::string& text) {
            try {
                m.*V = util::SemanticVersion::fromString(text);
            } catch (const util::SemanticVersion::Error&) {}
        });
}

} // namespace

dyn::Value ModMetadata::packValue(const std::optional<ModPack>& pack) {
    if (!pack) return dyn::Value();
    // A new record each time, so setting one of its keys does not change the pack.
    dyn::Value out = dyn::Value::object();
    out.asDict().set("mods", dyn::Convert<std::vector<std::string>>::to(pack->mods));
    out.asDict().set("versions", dyn::Convert<std::vector<std::string>>::to(pack->versions));
    return out;
}

const dyn::Class& ModMetadata::reflection() {
    static const dyn::Class& cls = [&]() -> const dyn::Class& {
        dyn::ClassBuilder<M> b("modkit.ModMetadata");
        b.constructor<>()
            .field("id", &M::id)
            .field("title", &M::title)
            .field("description", &M::description)
            .field("author", &M::author);
        // versionfield needs the builder itself, so the chain of calls stops here and is taken up
        // again below.
        versionfield<&M::apiVersion>(b, "apiVersion");
        versionfield<&M::modVersion>(b, "modVersion");
        // Of the fields that follow, modPack and metaData are given a getter and no setter.
        b.field("license", &M::license)
            .field("licenseRef", &M::licenseRef)
            .field("icon", &M::icon)
            .field("isModPack", &M::isModPack)
            .field("modPack", [](M& m) { return packValue(m.modPack); })
            .field("metaData", [](M& m) { return JsonHelp::mapValue(m.metaData); })
            .method("toJsonStr", &M::toJsonStr)
            .staticMethod("fromJsonStr", [](const std::string& text) -> std::shared_ptr<M> {
                // No file or origin is passed, so reports name _modkit_meta.json and
                // Modkit::report fills in "unknown" as the origin. A failed read becomes a null
                // pointer.
                std::optional<M> read = fromJsonStr(text);
                return read ? std::make_shared<M>(std::move(*read)) : nullptr;
            });
        return b.hiddenClass().build();
    }();
    return cls;
}

} // namespace modkit
