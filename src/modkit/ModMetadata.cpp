#include "modkit/ModMetadata.h"

#include <nlohmann/json.hpp>

#include "dyn/ClassBuilder.h"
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
    nlohmann::ordered_json doc;
    doc["title"] = title;
    doc["description"] = description;
    doc["author"] = author;
    doc["api_version"] = apiVersion.toString();
    doc["mod_version"] = modVersion.toString();
    doc["license"] = license;
    doc["license_ref"] = licenseRef;
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();
    for (const auto& [key, value] : metaData) extra[key] = value;
    doc["metadata"] = extra;
    return doc.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

const dyn::Class& ModMetadata::reflection() {
    static const dyn::Class& cls = dyn::ClassBuilder<ModMetadata>("modkit.ModMetadata")
                                       .field("id", &ModMetadata::id)
                                       .field("title", &ModMetadata::title)
                                       .field("description", &ModMetadata::description)
                                       .field("author", &ModMetadata::author)
                                       .field("license", &ModMetadata::license)
                                       .field("licenseRef", &ModMetadata::licenseRef)
                                       .field("isModPack", &ModMetadata::isModPack)
                                       .method("toJsonStr", &ModMetadata::toJsonStr)
                                       .hiddenClass()
                                       .build();
    return cls;
}

} // namespace modkit
