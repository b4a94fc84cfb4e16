/*
 * Answers asset lookups from two layers, the mods' files first and the fallback source second. The
 * plain source calls go by modserves, which leaves out generic audio; the typed queries, getBytes
 * and getPath go by the mod library's own check, which does not. Either layer may be null, the mod
 * library after destroy, so the pointers are tested before use.
 */
#include "modkit/backends/LimeModLibrary.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <unordered_set>

#include "lumenkit/S.h"
#include "modkit/backends/ModkitAssetLibrary.h"
#include "modkit/fs/SysFileSystem.h"
#include "modkit/util/Util.h"

namespace modkit::backends {

LimeModLibrary::LimeModLibrary(const ModkitAssetLibrary* library,
                               std::shared_ptr<const lumenkit::AssetSource> fallback)
    : p_(library), fallback_(std::move(fallback)) {}

namespace {

struct KitType {
    const char* name;
    ModkitAssetType type;
};

constexpr std::array<KitType, 8> KITTYPES = {{{"BINARY", ModkitAssetType::BYTES},
                                              {"FONT", ModkitAssetType::FONT},
                                              {"IMAGE", ModkitAssetType::IMAGE},
                                              {"MUSIC", ModkitAssetType::AUDIO_MUSIC},
                                              {"SOUND", ModkitAssetType::AUDIO_SOUND},
                                              {"MANIFEST", ModkitAssetType::MANIFEST},
                                              {"TEMPLATE", ModkitAssetType::TEMPLATE},
                                              {"TEXT", ModkitAssetType::TEXT}}};

} // namespace

ModkitAssetType LimeModLibrary::LimeToPoly(const std::string& kittype) {
    for (const KitType& k : KITTYPES)
        if (kittype == k.name) return k.type;
    return ModkitAssetType::UNKNOWN;
}

std::string LimeModLibrary::PolyToLime(std::optional<ModkitAssetType> type) {
    // Generic audio has no row in the table and would end as "BINARY". An install file ending in
    // "ogg" thus counts by default as "SOUND", not as "MUSIC".
    if (type == ModkitAssetType::AUDIO_GENERIC) return "SOUND";
    for (const KitType& k : KITTYPES)
        if (type == k.type) return k.name;
    return "BINARY";
}

bool LimeModLibrary::modserves(const std::string& id) const {
    // The hold test must come first: getType gives null for an unknown id, and null also differs
    // from AUDIO_GENERIC.
    return modholds(id) && p_->getType(id) != ModkitAssetType::AUDIO_GENERIC;
}

bool LimeModLibrary::modholds(const std::string& id) const { return p_ && p_->check(id); }

bool LimeModLibrary::fallbackholds(const std::string& id, const std::string& kittype) const {
    if (!fallback_) return false;
    const std::string path = fallback_->filepath(id);
    // The source may name a path with no file behind it, so the disk decides; with an error code,
    // a failed look means no and does not throw.
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    if (kittype.empty() || kittype == "BINARY") return true;
    // The install is typed by the mod loader's own extension table.
    const std::size_t dot = id.rfind('.');
    // "sounds/hit.ogg" gives "ogg", by default generic audio, and so matches "SOUND". After
    // destroy there is no table, and typed queries other than "BINARY" find nothing here.
    const std::string ext = dot == std::string::npos ? "" : id.substr(dot + 1);
    return p_ && PolyToLime(p_->getExtensionType(ext)) == kittype;
}

bool LimeModLibrary::exists(const std::string& id, const std::string& kittype) const {
    const bool held = kittype.empty() ? modholds(id) : p_ && p_->check(id, LimeToPoly(kittype));
    return held || fallbackholds(id, kittype);
}

bool LimeModLibrary::isLocal(const std::string& id, const std::string& kittype) const {
    return modholds(id) || fallbackholds(id, kittype);
}

std::optional<std::string> LimeModLibrary::getBytes(const std::string& id) const {
    // Gives the mod's file as it lies on disk; merges and appends are applied in read.
    if (modholds(id)) return fs::SysFileSystem::getFileBytes(p_->file(id));
    return fallback_ ? fallback_->read(id) : std::nullopt;
}

std::optional<std::string> LimeModLibrary::getPath(const std::string& id) const {
    if (modholds(id)) return p_->file(id);
    if (fallbackholds(id, "")) return fallback_->filepath(id);
    return std::nullopt;
}

std::vector<std::string> LimeModLibrary::list(const std::string& kittype) const {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    if (p_) {
        // The insert stands last in the test, so an id of another type is not marked as seen and
        // the fallback may still offer it.
        for (const std::string& id : p_->listModFiles())
            if ((kittype.empty() || exists(id, kittype)) && seen.insert(id).second)
                out.push_back(id);
    }
    if (fallback_) {
        for (std::string& id : fallback_->list())
            if ((kittype.empty() || fallbackholds(id, kittype)) && seen.insert(id).second)
                out.push_back(std::move(id));
    }
    return out;
}

std::vector<std::string> LimeModLibrary::list() const {
    std::vector<std::string> out;
    // Holds lower-cased ids while the output keeps their spelling: a mod's "UI/Logo.png" hides the
    // install's "ui/logo.png". A mod's generic audio is not marked, so the install's copy is still
    // listed.
    std::unordered_set<std::string> seen;
    if (p_) {
        for (const std::string& id : p_->listModFiles())
            if (modserves(id) && seen.insert(lumenkit::S::lowercase(id)).second) out.push_back(id);
    }
    if (fallback_) {
        for (std::string& id : fallback_->list())
            if (seen.insert(lumenkit::S::lowercase(id)).second) out.push_back(std::move(id));
    }
    // Sorting drops the mods-first order, which by now has decided whose spelling stays.
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> LimeModLibrary::read(const std::string& id) const {
    std::optional<std::string> base;
    if (modserves(id))
        base = fs::SysFileSystem::getFileContent(p_->file(id));
    else if (fallback_)
        base = fallback_->read(id);
    // Merge and append files never make a text out of nothing.
    if (!base || !p_) return base;
    return p_->mergeAndAppendText(id, *base);
}

std::string LimeModLibrary::filepath(const std::string& id) const {
    // The path leads to the unmerged file, so text opened through it lacks the changes read adds.
    if (modserves(id)) return p_->file(id);
    return fallback_ ? fallback_->filepath(id) : "";
}

std::string LimeModLibrary::describe() const {
    std::string text = "mods";
    if (p_) text += " [" + util::Util::uJoin(p_->dirs(), ", ") + "]";
    return fallback_ ? text + " before " + fallback_->describe() : text;
}

} // namespace modkit::backends
