/*
 * Indexes the files of the mod folders and decides whose file stands for an id. The constructor
 * binds the backend, completes the extension table and lists each folder, in load order, into a
 * map from lower-cased path to spelling on disk. Lookups turn an id into such a key and go through
 * the folders from last to first, so a later mod wins. mergeAndAppendText lends Util two callbacks
 * that look into one folder at a time.
 */
#include "modkit/backends/ModkitAssetLibrary.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "lumenkit/FolderSource.h"
#include "lumenkit/S.h"
#include "modkit/format/ParseRules.h"
#include "modkit/fs/SysFileSystem.h"
#include "modkit/util/Util.h"

namespace modkit::backends {

using util::Util;

namespace {

struct Default {
    ModkitAssetType type;
    std::vector<const char*> extensions;
};

const std::vector<Default>& defaults() {
    static const std::vector<Default> table = {
        {ModkitAssetType::AUDIO_GENERIC, {"mp3", "ogg", "wav"}},
        {ModkitAssetType::IMAGE, {"jpg", "png", "gif", "tga", "bmp", "tif", "tiff"}},
        {ModkitAssetType::TEXT, {"txt", "xml", "json", "csv", "tsv", "mpf", "tsx", "tmx", "vdf"}},
        {ModkitAssetType::FONT, {"ttf", "otf"}}};
    return table;
}

// After the last dot of the whole path, lower-cased; empty without a dot.
std::string extension(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? "" : lumenkit::S::lowercase(path.substr(dot + 1));
}

bool special(const std::string& id) {
    return id.starts_with("_append") || id.starts_with("_merge");
}

} // namespace

ModkitAssetLibrary::ModkitAssetLibrary(Params params)
    : backend_(std::move(params.backend)), dirs_(std::move(params.dirs)),
      ignoredFiles_(std::move(params.ignoredFiles)), parseRules_(std::move(params.parseRules)),
      extensions_(std::move(params.extensionMap)) {
    backend_->modkitLibrary = this;
    // What the backend cached under an earlier set of mods must not be served for this one.
    backend_->clearCache();
    // Must run before initMod, which stores each file's type while indexing.
    initExtensions();
    if (!parseRules_) parseRules_ = format::ParseRules::getDefault();
    for (const std::string& folder : dirs_) initMod(folder);
}

void ModkitAssetLibrary::destroy() {
    if (backend_) backend_->destroy();
}

void ModkitAssetLibrary::initExtensions() {
    // emplace leaves an existing key alone, so the caller's extension map wins over the defaults.
    // Its keys must be lower-case, as lookups are: a key "OGG" would never be found.
    for (const Default& row : defaults())
        for (const char* ext : row.extensions) extensions_.emplace(ext, row.type);
}

void ModkitAssetLibrary::initMod(const std::string& folder) {
    std::vector<std::string> listed;
    try {
        if (!folder.empty()) listed = fs::SysFileSystem::readDirectoryRecursive(folder);
    } catch (const std::exception& e) {
        throw ListError("ModAssetLibrary._initMod(" + folder + ") failed : " + e.what(), folder);
    }
    // One index per folder, even an empty one, keeps files_[i] matched to dirs_[i].
    auto& index = files_.emplace_back();
    for (std::string& path : listed) {
        std::string lower = lumenkit::S::lowercase(path);
        // The test must precede the assignment below, which creates the key; ids_ thus keeps the
        // first spelling met, once.
        if (!type_.count(lower)) ids_.push_back(path);
        type_[lower] = getExtensionType(extension(path));
        // Both strings are moved out here, so this comes last. Of two files in one folder that
        // differ just in case, the first listed stays.
        index.emplace(std::move(lower), std::move(path));
    }
}

ModkitAssetType ModkitAssetLibrary::getExtensionType(const std::string& ext) const {
    auto at = extensions_.find(lumenkit::S::lowercase(ext));
    return at == extensions_.end() ? ModkitAssetType::BYTES : at->second;
}

std::string ModkitAssetLibrary::key(const std::string& id) const {
    const std::string plain = backend_->stripAssetsPrefix(id);
    // The empty key marks a refused id, and held turns it into a null. Through LimeBackend,
    // "assets/UI/Logo.png" becomes "ui/logo.png".
    return lumenkit::FolderSource::safeid(plain) ? lumenkit::S::lowercase(plain) : "";
}

const std::string* ModkitAssetLibrary::held(const std::string& id, std::size_t folder) const {
    const std::string k = key(id);
    if (k.empty() || folder >= files_.size()) return nullptr;
    auto at = files_[folder].find(k);
    return at == files_[folder].end() ? nullptr : &at->second;
}

std::optional<std::size_t> ModkitAssetLibrary::folderIndex(const std::string& folder) const {
    auto at = std::find(dirs_.begin(), dirs_.end(), folder);
    if (at == dirs_.end()) return std::nullopt;
    return static_cast<std::size_t>(at - dirs_.begin());
}

bool ModkitAssetLibrary::check(const std::string& id, std::optional<ModkitAssetType> type) const {
    if (std::find(ignoredFiles_.begin(), ignoredFiles_.end(), id) != ignoredFiles_.end())
        return false;
    if (file(id).empty()) return false;
    if (!type || *type == ModkitAssetType::BYTES) return true;
    // A non-empty path means some folder holds the key, and indexing gave that key a type, so the
    // optional has a value.
    const ModkitAssetType t = *getType(id);
    // A file of unlisted extension is BYTES and passes for whatever type is asked.
    return t == *type || t == ModkitAssetType::BYTES;
}

std::optional<ModkitAssetType> ModkitAssetLibrary::getType(const std::string& id) const {
    auto at = type_.find(key(id));
    if (at == type_.end()) return std::nullopt;
    return at->second;
}

std::string ModkitAssetLibrary::file(const std::string& id, const std::string& folder) const {
    if (!folder.empty()) {
        const std::optional<std::size_t> i = folderIndex(folder);
        const std::string* own = i ? held(id, *i) : nullptr;
        if (own) return Util::pathJoin(folder, *own);
        // A path comes back even for a file the folder does not hold, so a non-empty answer is no
        // proof of one; checkDirectly tells.
        const std::string plain = backend_->stripAssetsPrefix(id);
        return lumenkit::FolderSource::safeid(plain) ? Util::pathJoin(folder, plain) : "";
    }
    // The test lowers i before the body runs: three folders are tried as 2, 1, 0, and with none
    // the body never runs.
    for (std::size_t i = dirs_.size(); i-- > 0;)
        if (const std::string* own = held(id, i)) return Util::pathJoin(dirs_[i], *own);
    return "";
}

bool ModkitAssetLibrary::checkDirectly(const std::string& id, const std::string& folder) const {
    const std::optional<std::size_t> i = folderIndex(folder);
    return i && held(id, *i) != nullptr;
}

std::optional<std::string> ModkitAssetLibrary::getTextDirectly(const std::string& id,
                                                               const std::string& folder) const {
    if (!checkDirectly(id, folder)) return std::nullopt;
    return fs::SysFileSystem::getFileContent(file(id, folder));
}

std::string ModkitAssetLibrary::mergeAndAppendText(const std::string& id,
                                                   const std::string& text) const {
    const Util::TextLoader loader = [this](const std::string& path, const std::string& folder) {
        return getTextDirectly(path, folder);
    };
    const Util::FileExists there = [this](const std::string& path, const std::string& folder) {
        return checkDirectly(path, folder);
    };
    return Util::mergeAndAppendText(text, id, dirs_, loader, *parseRules_, there);
}

std::vector<std::string>
ModkitAssetLibrary::listModFiles(std::optional<ModkitAssetType> type) const {
    std::vector<std::string> out;
    // Ids come in the order first indexed, once each however many mods hold them.
    for (const std::string& id : ids_) {
        if (special(id)) continue;
        if (!type || *type == ModkitAssetType::BYTES || check(id, type)) out.push_back(id);
    }
    return out;
}

} // namespace modkit::backends
