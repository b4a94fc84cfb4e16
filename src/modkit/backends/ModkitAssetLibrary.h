#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "dyn/Reflected.h"
#include "modkit/backends/IBackend.h"
#include "modkit/backends/ModkitAssetType.h"

namespace dyn {
class Class;
}

namespace modkit::format {
class ParseRules;
}

namespace modkit::backends {

// The index of the enabled mods' files: which mod holds an id (any case), which copy wins
// (the mod latest in the list), and the composing of a text with every mod's merge and
// append files. Ids that would leave a mod folder are held by none.
class ModkitAssetLibrary : public dyn::Reflected {
public:
    struct Params {
        std::shared_ptr<IBackend> backend;
        // Mod folders as full paths, in load order.
        std::vector<std::string> dirs;
        // Null: the default rules.
        std::shared_ptr<format::ParseRules> parseRules;
        std::vector<std::string> ignoredFiles;
        // Entries here win over the default extension table.
        std::map<std::string, ModkitAssetType> extensionMap;
    };

    // Thrown when a folder cannot be listed: "ModAssetLibrary._initMod(FOLDER) failed : ...".
    class ListError : public std::runtime_error {
    public:
        ListError(const std::string& message, std::string folder)
            : std::runtime_error(message), folder(std::move(folder)) {}
        std::string folder;
    };

    explicit ModkitAssetLibrary(Params params);

    void destroy();
    bool exists(const std::string& id) const { return backend_->exists(id); }
    std::optional<std::string> getText(const std::string& id) const {
        return backend_->getText(id);
    }
    std::optional<std::string> getBytes(const std::string& id) const {
        return backend_->getBytes(id);
    }

    // Whether a mod holds the id; with a type other than BYTES, only as that type (a BYTES
    // file passes every type).
    bool check(const std::string& id, std::optional<ModkitAssetType> type = std::nullopt) const;
    std::optional<ModkitAssetType> getType(const std::string& id) const;
    // With a folder: that folder's path of the id. Without: the winning mod's file, or the
    // empty text when no mod holds the id.
    std::string file(const std::string& id, const std::string& folder = "") const;
    bool checkDirectly(const std::string& id, const std::string& folder) const;
    std::optional<std::string> getTextDirectly(const std::string& id,
                                               const std::string& folder) const;
    std::string mergeAndAppendText(const std::string& id, const std::string& text) const;
    // The mod-held ids outside the merge and append folders, optionally of one type.
    std::vector<std::string> listModFiles(std::optional<ModkitAssetType> type = std::nullopt) const;
    ModkitAssetType getExtensionType(const std::string& extension) const;

    const std::vector<std::string>& dirs() const { return dirs_; }
    const format::ParseRules& parseRules() const { return *parseRules_; }
    // Every indexed file, relative to its folder, in first-seen order.
    const std::vector<std::string>& ids() const { return ids_; }

    // "modkit.backends.ModkitAssetLibrary", out of scripts' reach; a type travels as its name.
    static const dyn::Class& reflection();

private:
    void initExtensions();
    void initMod(const std::string& folder);
    // The folder's own spelling of an id under it, or nothing.
    const std::string* held(const std::string& id, std::size_t folder) const;
    std::string key(const std::string& id) const;
    std::optional<std::size_t> folderIndex(const std::string& folder) const;

    std::shared_ptr<IBackend> backend_;
    std::vector<std::string> dirs_;
    std::vector<std::string> ignoredFiles_;
    std::shared_ptr<format::ParseRules> parseRules_;
    std::map<std::string, ModkitAssetType> extensions_;
    // Per folder: lower-cased relative path -> the path as listed.
    std::vector<std::unordered_map<std::string, std::string>> files_;
    std::vector<std::string> ids_;
    std::unordered_map<std::string, ModkitAssetType> type_;
};

} // namespace modkit::backends
