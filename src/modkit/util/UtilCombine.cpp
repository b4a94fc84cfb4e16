/*
 * Lays mod files over a base text, using a merge file and an append file that mirror the asset's
 * id under special folders inside a mod. mergeAndAppendText feeds the text from one step into the
 * next, so later mods work on what earlier ones produced. mergeText and appendText pick a format
 * by extension and go through apply, which hands back the base when the read or the format fails.
 * An id that specialpath rejects gives an empty path, which has to be tested before it is used.
 */
#include "modkit/util/Util.h"

#include <exception>
#include <filesystem>

#include "lumenkit/FolderSource.h"
#include "modkit/Modkit.h"
#include "modkit/format/BaseParseFormat.h"
#include "modkit/format/ParseRules.h"
#include "modkit/fs/SysFileSystem.h"

namespace modkit::util {

namespace {

// The mod's id as reports name it: the last piece of its folder.
std::string modname(const std::string& mod) {
    std::string trimmed = mod;
    // Stopping at one character keeps the loop from emptying the text. "mods/extra//" is cut to
    // "mods/extra" and gives "extra".
    while (trimmed.size() > 1 && (trimmed.back() == '/' || trimmed.back() == '\\'))
        trimmed.pop_back();
    const std::size_t slash = trimmed.find_last_of("/\\");
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

bool onDisk(const std::string& path, const std::string& mod) {
    // The error_code overload answers false when the lookup fails instead of throwing.
    std::error_code ec;
    return std::filesystem::exists(mod + "/" + path, ec);
}

// Loads the mod file at path and combines it with the base through one format operation;
// a file that cannot be read, or a format that fails, leaves the base as it was.
template <class Combine>
std::string apply(const std::string& base, const std::string& path, const std::string& mod,
                  const Util::TextLoader& loader, const char* code, Combine combine) {
    const std::optional<std::string> text = loader(path, mod);
    if (!text) {
        // One past the size cap was reported by the read, naming it and the cap.
        if (!fs::SysFileSystem::tooLarge(mod + "/" + path))
            Modkit::warning(code, "Could not read file (" + path + "), skipped.");
        return base;
    }
    try {
        return combine(*text);
    } catch (const std::exception& e) {
        Modkit::error(code, e.what());
        return base;
    }
}

} // namespace

std::string Util::specialpath(const std::string& id, const std::string& special) {
    const std::string plain = stripAssetsPrefix(id);
    // The check runs on the stripped id, the same text that is joined below: "data/a.json" with
    // "_merge" gives "_merge/data/a.json".
    if (!lumenkit::FolderSource::safeid(plain)) return "";
    return special + "/" + plain;
}

bool Util::hasSpecial(const std::string& id, const std::string& special, const std::string& mod) {
    const std::string path = specialpath(id, special);
    // An empty path is ruled out first, because onDisk would then look up the mod folder itself
    // and find it.
    return !path.empty() && onDisk(path, mod);
}

bool Util::hasAppend(const std::string& id, const std::string& mod) {
    return hasSpecial(id, "_append", mod);
}

bool Util::hasMerge(const std::string& id, const std::string& mod) {
    return hasSpecial(id, "_merge", mod);
}

std::string Util::mergeText(const std::string& base, const std::string& id, const std::string& mod,
                            const TextLoader& loader, const format::ParseRules& rules) {
    const std::string ext = uExtension(id, true);
    const std::string plain = stripAssetsPrefix(id);
    const std::string path = specialpath(id, "_merge");
    if (path.empty()) return base;
    // Declared ahead of the format lookup so that it is alive for the missing-format error as well
    // as for what apply reports.
    Modkit::Applying applying(modname(mod), path);
    const std::shared_ptr<format::BaseParseFormat> f = rules.get(ext);
    if (!f) {
        Modkit::error("merge_error", "Could not merge file (" + plain +
                                         "), no parse format was specified for extension (" + ext +
                                         ").");
        return base;
    }
    return apply(base, path, mod, loader, "merge_error",
                 [&](const std::string& text) { return f->merge(base, text, plain); });
}

std::string Util::appendText(const std::string& base, const std::string& id, const std::string& mod,
                             const TextLoader& loader, const format::ParseRules& rules) {
    const std::string plain = stripAssetsPrefix(id);
    const std::shared_ptr<format::BaseParseFormat> f = rules.get(uExtension(id, true));
    // Without a format for the extension the append is skipped with no message, whereas mergeText
    // reports an error.
    if (!f || specialpath(id, "_append").empty()) return base;
    const std::string path = pathJoin("_append", plain);
    Modkit::Applying applying(modname(mod), path);
    return apply(base, path, mod, loader, "append_error",
                 [&](const std::string& text) { return f->append(base, text, plain); });
}

std::string Util::mergeAndAppendText(const std::string& text, const std::string& id,
                                     const std::vector<std::string>& mods, const TextLoader& loader,
                                     const format::ParseRules& rules, const FileExists& exists) {
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // function.
    const FileExists& there = exists ? exists : FileExists(onDisk);
    std::string out = text;
    for (const std::string& mod : mods) {
        const std::string merge = specialpath(id, "_merge");
        // The presence test keeps apply from warning about mods that have no such file. For mods A
        // and B the order is A's merge, A's append, B's merge, B's append.
        if (!merge.empty() && there(merge, mod)) out = mergeText(out, id, mod, loader, rules);
        const std::string append = specialpath(id, "_append");
        if (!append.empty() && there(append, mod)) out = appendText(out, id, mod, loader, rules);
    }
    return out;
}

} // namespace modkit::util
