/*
 * Finds the variant of an asset that suits the display quality and language, and lists folders
 * inside the install folder. A path is split into parts, suffixed file names are tried from the
 * most specific to the plain one, and the result tells which suffixes matched. FinalPath::text
 * joins the parts again for the existence checks and for callers.
 */
#include "game/state/Game.h"

#include <algorithm>
#include <filesystem>

#include "game/locale/MyLocale.h"
#include "game/state/DisplayModeHooks.h"
#include "kit/sys/BaseFolder.h"
#include "lumenkit/Assets.h"

namespace {

Game::FinalPath splitpath(const std::string& path) {
    Game::FinalPath p;
    const auto slash = path.find_last_of("/\\");
    std::string name = path;
    if (slash != std::string::npos) {
        p.folder = path.substr(0, slash);
        p.separator = path.substr(slash, 1);
        name = path.substr(slash + 1);
    } else {
        // Cleared so that text() puts nothing before a bare name.
        p.separator.clear();
    }
    // Only the last dot of the file name counts: "a.b/c.d.png" gives the file "c.d" and the
    // extension "png".
    const auto dot = name.rfind('.');
    p.hasextension = dot != std::string::npos;
    p.file = p.hasextension ? name.substr(0, dot) : name;
    if (p.hasextension) p.extension = name.substr(dot + 1);
    return p;
}

bool exists(const Game::FinalPath& p) { return lumenkit::Assets::exists(p.text()); }

Game::FinalPath resolve(Game::FinalPath p, bool quality, bool language) {
    const std::string base = p.file;
    const std::string q = quality ? (DisplayModeHooks::has4kassets() ? "4k" : "1080") : "";
    const std::string l =
        language ? MyLocale::converttoassetstring(MyLocale::state().currentlanguage) : "";
    struct Candidate {
        bool asked;
        std::string file;
        bool withquality, withlocale;
    };
    // For "card" with both flags set the order is language and quality, quality alone, language
    // alone, then plain "card". The first that exists wins.
    const Candidate candidates[] = {{quality && language, base + "_" + l + "_" + q, true, true},
                                    {quality, base + "_" + q, true, false},
                                    {language, base + "_" + l, false, true}};
    for (const auto& c : candidates) {
        if (!c.asked) continue;
        p.file = c.file;
        if (exists(p)) {
            p.found = true;
            p.withquality = c.withquality;
            p.withlocale = c.withlocale;
            return p;
        }
    }
    p.file = base;
    p.found = exists(p);
    return p;
}

} // namespace

std::string Game::FinalPath::text() const {
    return folder + separator + file + (hasextension ? "." + extension : "");
}

Game::FinalPath Game::getfinalpath(const std::string& path,
                                   const std::vector<std::string>* extensions, bool quality,
                                   bool language) {
    FinalPath asked = splitpath(path);
    if (!extensions || extensions->empty()) return resolve(asked, quality, language);
    // Each extension goes through all its variants before the next is tried, and it replaces the
    // one in the path: "a/pic.png" with "jpg" looks for "a/pic.jpg".
    for (const auto& e : *extensions) {
        FinalPath hit =
            resolve(splitpath(asked.folder + "/" + asked.file + "." + e), quality, language);
        if (hit.found) return hit;
    }
    return asked;
}

namespace {
// Scripts reach the listing: it stays inside the install folder.
bool insideinstall(const std::string& folder) {
    // Refuses rooted paths and any ".." part, even one that would lead back inside.
    const std::filesystem::path p(folder);
    if (p.has_root_path()) return false;
    return std::none_of(p.begin(), p.end(), [](const auto& part) { return part == ".."; });
}
} // namespace

std::vector<std::string> Game::foldercontents(const std::string& folder) {
    std::vector<std::string> names;
    if (!insideinstall(folder)) return names;
    // With an error code a missing folder gives an empty list instead of an exception.
    std::error_code error;
    std::filesystem::directory_iterator it(kit::sys::BaseFolder::folder() + folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error))
        names.push_back(it->path().filename().string());
    // The file system's own order differs between machines.
    std::sort(names.begin(), names.end());
    return names;
}
