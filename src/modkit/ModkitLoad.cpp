/*
 * Turns mod folder names into metadata and an asset library, reporting trouble through the error
 * callback. init clears the record of mod lists and hands over to load, which vets names, reads
 * metadata and builds the library; if a pack file is found there, initModPack swaps in the pack's
 * list and runs load again. scan reads metadata for the folders under a root and builds no
 * library. They share state(), which holds the callback, the mod named in reports, the lists
 * loaded so far and the library.
 */
#include <algorithm>

#include "modkit/ModMetadata.h"
#include "modkit/Modkit.h"
#include "modkit/ModkitParams.h"
#include "modkit/backends/ModkitAssets.h"
#include "modkit/fs/SysFileSystem.h"
#include "modkit/util/Util.h"

namespace modkit {

using fs::SysFileSystem;
using util::SemanticVersion;
using util::Util;

namespace {

constexpr char PACKFILE[] = "_modkit_pack.txt";

// Names the mod that reports are about until the scope ends.
class AboutMod {
public:
    explicit AboutMod(const std::string& id) { Modkit::state().mod = id; }
    // Clears the name instead of restoring an outer one, so guards must not overlap: an inner one
    // would leave the rest of the outer scope's reports without a mod.
    ~AboutMod() { Modkit::state().mod.clear(); }
    AboutMod(const AboutMod&) = delete;
    AboutMod& operator=(const AboutMod&) = delete;
};

std::optional<SemanticVersion> gameApi(const std::string& text, const char* origin) {
    try {
        return SemanticVersion::fromString(text);
    } catch (const SemanticVersion::Error& e) {
        Modkit::error("parse_api_version",
                      std::string("Error parsing api version: (") + e.what() + ")", origin);
        return std::nullopt;
    }
}

// A file a mod's folder holds for the loader. One past the size cap was reported by the
// read, naming the file and the cap: it is not reported as missing too.
std::optional<std::string> ownFile(const std::string& path, const char* code, const char* what,
                                   const std::string& origin) {
    std::optional<std::string> text = SysFileSystem::getFileContent(path);
    if (!text && !SysFileSystem::tooLarge(path))
        Modkit::warning(code, std::string("Could not find mod ") + what + " file: \"" + path + "\"",
                        origin);
    return text;
}

std::vector<SemanticVersion> wantedVersions(const ModkitParams& params) {
    std::vector<SemanticVersion> wanted;
    if (!params.modVersions) return wanted;
    for (const std::string& text : *params.modVersions) {
        try {
            wanted.push_back(SemanticVersion::fromString(text));
        } catch (const SemanticVersion::Error& e) {
            Modkit::error("param_mod_version",
                          std::string("There was an error with one of the mod version patterns "
                                      "you provided: ") +
                              e.what(),
                          "init");
            // A pattern that fails to parse keeps its place as wildcards, because load pairs
            // patterns with folders by position: dropped, the second of three would move the third
            // pattern onto the second folder.
            wanted.push_back(SemanticVersion::fromString("*.*.*"));
        }
    }
    return wanted;
}

// The last piece of a folder path.
std::string lastpiece(const std::string& folder) {
    const std::size_t slash = folder.find_last_of('/');
    return slash == std::string::npos ? folder : folder.substr(slash + 1);
}

} // namespace

bool Modkit::validid(const std::string& id) {
    // The id is joined to the mod root, so a separator or a dot folder would lead elsewhere:
    // "../x" fails on its slash, while "..x" is a plain name and passes.
    return !id.empty() && id != "." && id != ".." && id.find_first_of("/\\") == std::string::npos;
}

std::vector<std::string> Modkit::getDefaultIgnoreList() {
    return {"_modkit_meta.json", "_modkit_icon.png", "_modkit_pack.txt",
            "ASSET_LICENSE.txt", "CODE_LICENSE.txt", "LICENSE.txt"};
}

// Reports and leaves the mod in: both callers add the metadata to their result whatever comes out
// here.
void Modkit::check(ModMetadata& meta, const std::string& name, const SemanticVersion& game,
                   const std::string& gameText, const std::string& origin) {
    const int level = meta.apiVersion.checkCompatibility(game);
    // At most one report is made. For game 0.3.0 and a mod built for 0.2.0, a level under 3 gives
    // the error; otherwise the differing minors give the pre-release warning.
    if (level < 3) {
        error("version_conflict_api",
              "Mod \"" + name + "\" was built for incompatible API version " +
                  meta.apiVersion.toString() + ", current API version is " + gameText,
              origin);
    } else if (game.major == 0 && game.minor != meta.apiVersion.minor) {
        warning("version_prerelease_api",
                "Modding API is in pre-release, some things might have changed!\nMod \"" + name +
                    "\" was built for API version " + meta.apiVersion.toString() +
                    ", current API version is " + game.toString(),
                origin);
    }
}

std::vector<ModMetadata> Modkit::init(ModkitParams& params) {
    // Cleared here and not in load, which runs again for a pack and needs the earlier passes'
    // lists to notice a loop.
    state().packlists.clear();
    return load(params);
}

std::vector<ModMetadata> Modkit::load(ModkitParams& params) {
    State& s = state();
    s.onError = params.errorCallback;
    const std::string apiText = params.apiVersion.empty() ? "*.*.*" : params.apiVersion;
    const std::optional<SemanticVersion> api = gameApi(apiText, "init");
    if (!api) return {};
    const std::vector<SemanticVersion> wanted = wantedVersions(params);
    std::vector<ModMetadata> result;
    std::vector<std::string> names, folders;
    for (std::size_t i = 0; i < params.dirs.size(); ++i) {
        const std::string name = params.dirs[i];
        AboutMod about(name);
        if (!validid(name)) {
            error("bad_mod_id", "Mod id \"" + name + "\" is not a folder name; mod left out",
                  "init");
            continue;
        }
        // A mod named twice would apply its appends and merges twice.
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            warning("duplicate_mod", "Mod \"" + name + "\" is named more than once; loaded once",
                    "init");
            continue;
        }
        // The folder joins the load order before its metadata is read: a mod with missing metadata
        // still goes to the library and is absent just from the result.
        folders.push_back(Util::pathJoin(params.modRoot, name));
        names.push_back(name);
        std::optional<ModMetadata> meta = getMetadata(folders.back());
        if (!meta) continue;
        meta->id = name;
        check(*meta, name, *api, apiText, "init");
        // i counts entries of params.dirs, refused ones included: with "a", "a", "b" the second
        // entry is skipped and "b" still meets the third pattern. A mismatch is reported and the
        // mod stays.
        if (i < wanted.size() && wanted[i].checkCompatibility(meta->modVersion) < 3) {
            error("version_conflict_mod",
                  "Mod pack wants version " + wanted[i].toString() + " of mod(" + name +
                      "), found incompatible version " + meta->modVersion.toString() + " instead",
                  "init");
        }
        result.push_back(std::move(*meta));
    }
    // From here dirs holds full paths, which validid would refuse as names; a further load needs
    // bare names put back, as initModPack does.
    params.dirs = folders;
    s.packlists.push_back(names);
    try {
        s.library = backends::ModkitAssets::init(backends::ModkitAssets::Params{
            params.framework, params.customBackend, folders, params.parseRules, params.ignoredFiles,
            params.extensionMap});
    } catch (const backends::ModkitAssetLibrary::ListError& e) {
        // After a failed listing listModFiles answers with an empty list, while the metadata read
        // so far is still returned.
        s.library = nullptr;
        AboutMod about(lastpiece(e.folder));
        error("list_mod_failed", e.what(), "init");
        return result;
    }
    if (s.library && backends::ModkitAssets::exists(PACKFILE)) initModPack(params);
    return result;
}

void Modkit::initModPack(ModkitParams& params) {
    State& s = state();
    const std::optional<std::string> text = backends::ModkitAssets::getText(PACKFILE);
    const std::optional<ModPack> pack = getModPack(text);
    if (!pack) return;
    // file picks the last mod in load order that holds a pack file. From
    // "mods/big/_modkit_pack.txt" the pop leaves "mods/big", and the holder is "big".
    const std::string holder = lastpiece(Util::uPathPop(s.library->file(PACKFILE)));
    const auto& seen = s.packlists;
    // Lists match whole and in order: after a first pass of "a", a pack listing "a" stops here,
    // while "a,b" counts as new. The pass cap ends chains whose lists keep changing.
    if (std::find(seen.begin(), seen.end(), pack->mods) != seen.end() ||
        static_cast<int>(seen.size()) >= MAXPACKPASSES) {
        AboutMod about(holder);
        error("mod_pack_loop",
              "Mod pack \"" + holder + "\" lists mods loaded before, or nests past " +
                  std::to_string(MAXPACKPASSES) + " passes; pack not expanded",
              "init");
        return;
    }
    params.dirs = pack->mods;
    params.modVersions = pack->versions;
    load(params);
}

std::optional<ModPack> Modkit::getModPack(const std::optional<std::string>& text) {
    // Null text gives null, but text of line ends alone gives a pack with two empty lists.
    if (!text) return std::nullopt;
    ModPack pack;
    for (std::string entry : Util::uSplit(*text, ",")) {
        // Line ends are the file's layout, never part of a folder name: the one an editor
        // leaves at the end of the file is no entry of its own.
        const auto first = entry.find_first_not_of("\r\n");
        if (first == std::string::npos) continue;
        // "\nb:1.2.0\r\n" has its first kept character at 1 and its last at 7, so 7 - 1 + 1 = 7
        // characters remain: "b:1.2.0". Spaces are kept.
        entry = entry.substr(first, entry.find_last_not_of("\r\n") - first + 1);
        std::string version = "*.*.*";
        const std::vector<std::string> parts = Util::uSplit(entry, ":");
        // "a:1.0.0" gives mod "a" with pattern "1.0.0". An entry without a colon, or one such as
        // "a:1:2", stays whole as the name and takes the wildcards.
        if (parts.size() == 2) {
            entry = parts[0];
            version = parts[1];
        }
        pack.mods.push_back(entry);
        pack.versions.push_back(version);
    }
    return pack;
}

std::optional<ModMetadata> Modkit::getMetadata(const std::string& dir, const std::string& origin) {
    if (!SysFileSystem::exists(dir)) {
        error("missing_mod", "Could not find mod directory: \"" + dir + "\"", origin);
        return std::nullopt;
    }
    const std::string metaPath = Util::pathJoin(dir, "_modkit_meta.json");
    const std::string iconPath = Util::pathJoin(dir, "_modkit_icon.png");
    const std::string packPath = Util::pathJoin(dir, PACKFILE);
    std::optional<ModMetadata> meta;
    if (const auto text = ownFile(metaPath, "missing_meta", "metadata", origin))
        meta = ModMetadata::fromJsonStr(*text, metaPath, origin);
    // Read even when the metadata is missing, so one call reports both absent files.
    const std::optional<std::string> icon = ownFile(iconPath, "missing_icon", "icon", origin);
    if (meta) meta->icon = icon;
    if (meta && SysFileSystem::exists(packPath)) {
        // Set on the file's presence alone: modPack is null when the pack file cannot be read.
        meta->isModPack = true;
        meta->modPack = getModPack(SysFileSystem::getFileContent(packPath));
    }
    return meta;
}

std::vector<ModMetadata> Modkit::scan(const std::string& modRoot,
                                      const std::optional<std::string>& apiVersion,
                                      const ErrorCallback& callback) {
    // Takes the place of the callback a former init or scan set.
    state().onError = callback;
    const std::string apiText = apiVersion.value_or("*.*.*");
    const std::optional<SemanticVersion> api = gameApi(apiText, "scan");
    if (!api || !SysFileSystem::isDirectory(modRoot)) return {};
    std::vector<ModMetadata> result;
    for (const std::string& entry : SysFileSystem::readDirectory(modRoot)) {
        const std::string dir = modRoot + "/" + entry;
        if (!SysFileSystem::isDirectory(dir)) continue;
        AboutMod about(entry);
        std::optional<ModMetadata> meta = getMetadata(dir, "scan");
        if (!meta) continue;
        meta->id = entry;
        check(*meta, entry, *api, api->toString(), "scan");
        result.push_back(std::move(*meta));
    }
    return result;
}

std::vector<std::string> Modkit::listModFiles(std::optional<backends::ModkitAssetType> type) {
    const auto& library = state().library;
    return library ? library->listModFiles(type) : std::vector<std::string>();
}

} // namespace modkit
