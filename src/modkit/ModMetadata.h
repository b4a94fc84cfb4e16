#pragma once

#include <map>
#include <optional>
#include <string>

#include "dyn/Reflected.h"
#include "dyn/Value.h"
#include "modkit/ModPack.h"
#include "modkit/util/SemanticVersion.h"

namespace dyn {
class Class;
}

namespace modkit {

// One installed mod: what its _modkit_meta.json says, plus what the front finds beside it
// (folder name, icon, mod pack).
class ModMetadata : public dyn::Reflected {
public:
    std::string id;
    std::string title;
    std::string description;
    std::string author;
    util::SemanticVersion apiVersion;
    util::SemanticVersion modVersion;
    std::string license;
    std::string licenseRef;
    std::optional<std::string> icon;
    bool isModPack = false;
    std::optional<ModPack> modPack;
    std::map<std::string, std::string> metaData;

    // Nothing, reported with origin, when the text is no JSON object ("parse_mod_meta",
    // naming file) or a version does not parse.
    static std::optional<ModMetadata> fromJsonStr(const std::string& text,
                                                  const std::string& file = "_modkit_meta.json",
                                                  const std::string& origin = "");
    // Pretty-printed with four blanks; a wildcard version is written as -1.
    std::string toJsonStr() const;

    // A mod pack by name: a record of mods and versions, or null.
    static dyn::Value packValue(const std::optional<ModPack>& pack);
    static const dyn::Class& reflection();
};

} // namespace modkit
