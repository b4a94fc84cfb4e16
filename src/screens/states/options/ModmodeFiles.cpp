/*
 * Lists, clears, copies and saves mod folders on disk for the mods screen. To describe a mod,
 * modfiles lists its files, partof sorts each one into a part of the game, and changedparts
 * gathers their worded lines under those parts. To replace a folder, promptOverwrite asks about
 * the first entry, and on "okay" confirmOverwrite clears it, copies the new files in, takes the
 * entry off state().overwritePrompts and asks about the next. Clearing and copying both go through
 * insidemodroot first and do nothing when it refuses.
 */
#include "states/options/Modmode.h"

#include <algorithm>
#include <filesystem>

#include "dyn/Dict.h"
#include "game/data/Mods.h"
#include "game/locale/MyLocale.h"
#include "kit/sys/AtomicFile.h"
#include "modkit/ModMetadata.h"
#include "states/options/RMModMetaData.h"

namespace states {

namespace {

namespace fs = std::filesystem;

// The path with "." and ".." resolved but links left as they are.
fs::path plain(const std::string& path) { return fs::absolute(fs::path(path)).lexically_normal(); }

// Every entry below folder, deepest first, without stepping into linked folders.
std::vector<fs::path> entriesbelow(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        out.push_back(it->path());
    // A child's path has more parts than its folder's, so a/b/c.txt (3) comes before a/b (2) and a
    // (1). clearDirectory needs this order, since fs::remove fails on a folder that still holds
    // something.
    std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) {
        const auto parts = [](const fs::path& p) { return std::distance(p.begin(), p.end()); };
        if (parts(a) != parts(b)) return parts(a) > parts(b);
        return a.native().size() > b.native().size();
    });
    return out;
}

// The mod's line for one of its files, by the folder it stands in.
std::string changeline(const std::string& file) {
    struct Kind {
        const char* folder;
        const char* line;
    };
    static constexpr Kind kinds[] = {{"_append/", "Appends to {file}"},
                                     {"_merge/", "Merges into {file}"}};
    std::string line = "Replaces {file}", shown = file;
    for (const Kind& k : kinds)
        if (file.starts_with(k.folder)) {
            line = k.line;
            shown = file.substr(std::string_view(k.folder).size());
        }
    dyn::Value values = dyn::Value::object();
    values.asDict().set("file", dyn::Value(shown));
    return MyLocale::variablestring(MyLocale::translate(line), values);
}

// The parts of the game a mod's files change, in a player's words, by where a file stands
// in the game's data (after its _merge or _append folder); the scripts' and the rest's last.
struct Part {
    std::vector<const char*> starts;
    std::string words;
    // The card emblem a crest of a mod changing it carries.
    const char* emblem;
};

// Looked up once for each mod shown: the player may have changed the language since.
std::vector<Part> partsofthegame() {
    // partof takes the last two entries by their position, as the scripts and the rest, so a new
    // part must go before them.
    return {
        {{"data/text/modsettings.json"}, MyLocale::translate("Cheats and test settings"), "gear"},
        {{"data/text/fighters.csv", "data/text/characters.csv", "data/text/jester.csv",
          "data/text/finaleparty.csv"},
         MyLocale::translate("Heroes and enemies"),
         "fang"},
        {{"data/text/equipment.csv", "data/text/items.csv", "data/text/remix.csv",
          "data/text/statuseffects.csv"},
         MyLocale::translate("Cards and items"),
         "sword"},
        {{"data/text/episodes.csv", "data/text/generators/", "data/text/levels/"},
         MyLocale::translate("Episodes and dungeons"),
         "book"},
        {{"data/text/challenges.csv", "data/text/achievements.xml"},
         MyLocale::translate("Challenges and achievements"),
         "star"},
        {{"data/text/cutscenes/", "data/text/credits.csv"},
         MyLocale::translate("Cutscenes and credits"),
         "horn"},
        {{"data/text/locale/"}, MyLocale::translate("Texts and translations"), "cloud"},
        {{"data/graphics/"}, MyLocale::translate("Pictures"), "leaf"},
        {{"data/soundstuff/"}, MyLocale::translate("Sounds and music"), "wind"},
        {{}, MyLocale::translate("How cards and enemies behave"), "bolt"},
        {{}, MyLocale::translate("Other files"), "dice"},
    };
}

// The result refers into parts, so that list has to outlive it. The file must already have lost
// its _merge or _append folder, or no start matches.
const Part& partof(const std::string& file, const std::vector<Part>& parts) {
    const auto &scripts = parts[parts.size() - 2], &others = parts.back();
    // The ending is tested before the folders, so data/text/generators/x.hs counts as a script and
    // not under episodes and dungeons.
    if (file.ends_with(".rmscript") || file.ends_with(".hs")) return scripts;
    for (const Part& p : parts)
        for (const char* start : p.starts)
            if (file.starts_with(start)) return p;
    return others;
}

std::string unfolded(const std::string& file) {
    for (const char* folder : {"_append/", "_merge/"})
        if (file.starts_with(folder)) return file.substr(std::string_view(folder).size());
    return file;
}

// The mod's files below its folder in path order, its own metadata and icon left out.
std::vector<std::string> modfiles(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!fs::is_regular_file(it->symlink_status(error))) continue;
        // generic_string writes forward slashes on every platform, which the prefixes tested here
        // and in partof rely on.
        const std::string file = it->path().lexically_relative(folder).generic_string();
        if (!file.starts_with("_modkit_")) files.push_back(file);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string morefiles(std::size_t count) {
    dyn::Value values = dyn::Value::object();
    values.asDict().set("count", dyn::Value(static_cast<double>(count)));
    return MyLocale::variablestring(MyLocale::translate("... and {count} more files"), values);
}

} // namespace

std::vector<Modmode::ChangedPart> Modmode::changedparts(const std::string& id) {
    std::vector<ChangedPart> out;
    std::size_t lines = 0;
    const auto files = modfiles(getModDir(id));
    const auto parts = partsofthegame();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Part& of = partof(unfolded(files[i]), parts);
        const std::string& part = of.words;
        const auto same = [&](const ChangedPart& p) { return p.part == part; };
        auto at = std::find_if(out.begin(), out.end(), same);
        // This file's line, its part's heading when new, and a count if files follow.
        const std::size_t needs = 1 + (at == out.end() ? 1 : 0) + (i + 1 < files.size() ? 1 : 0);
        // A file that opens a new part with others after it needs 3 lines: heading, file and
        // count. Keeping the count's line free now means it still fits if the next file does not.
        // The first file is shown whatever the limit, so out.back() exists here.
        if (!out.empty() && lines + needs > CHANGELINES) {
            // File i is not shown either, so it is counted: with 10 files and a stop at i = 6 the
            // line says 4. It goes under the newest heading, whichever parts those files belong
            // to.
            out.back().files.push_back(morefiles(files.size() - i));
            break;
        }
        if (at == out.end()) {
            out.push_back({part, {}, std::string("ui/emblems/") + of.emblem});
            at = out.end() - 1;
            ++lines;
        }
        at->files.push_back(changeline(files[i]));
        ++lines;
    }
    return out;
}

// Compares normalised paths without resolving links. With the root /mods, /mods/a gives "a" and
// passes, /mods gives "." and fails, and /mods/../x becomes /x, gives "../x" and fails. Refusing
// the root itself keeps clearDirectory from emptying the whole mods folder.
bool Modmode::insidemodroot(const std::string& path) {
    const fs::path root = plain(Mods::getModRoot());
    const fs::path p = plain(path);
    const auto rel = p.lexically_relative(root);
    return !rel.empty() && rel != "." && *rel.begin() != "..";
}

// Returns how many entries other than folders it met, links included, or 0 when the folder is
// refused, missing or itself a link.
int Modmode::clearDirectory(const std::string& folder) {
    std::error_code error;
    // A link is removed as the link, never followed into what it points at.
    if (!insidemodroot(folder) || !fs::is_directory(fs::symlink_status(folder, error))) return 0;
    int files = 0;
    // The list is complete before the first removal, so deleting does not disturb the walk.
    for (const fs::path& entry : entriesbelow(folder)) {
        const auto status = fs::symlink_status(entry, error);
        if (!fs::is_directory(status)) ++files;
        fs::remove(entry, error);
    }
    fs::remove(folder, error);
    return files;
}

// Both folders must exist already. Returns the number of files written; one that cannot be read or
// written is passed over and the rest still go on. Files in target that source lacks stay there.
int Modmode::copyDirectory(const std::string& source, const std::string& target) {
    std::error_code error;
    if (!insidemodroot(source) || !insidemodroot(target)) return 0;
    if (!fs::is_directory(fs::symlink_status(source, error)) || !fs::is_directory(target, error))
        return 0;
    int files = 0;
    for (const fs::path& entry : entriesbelow(source)) {
        // Only regular files are copied, so links are left out and an empty folder is not made
        // again in target.
        if (!fs::is_regular_file(fs::symlink_status(entry, error))) continue;
        const fs::path to = fs::path(target) / entry.lexically_relative(source);
        fs::create_directories(to.parent_path(), error);
        std::string bytes;
        if (kit::sys::AtomicFile::read(entry.string(), bytes) &&
            kit::sys::AtomicFile::write(to.string(), bytes))
            ++files;
    }
    return files;
}

bool Modmode::saveModMeta(const modkit::ModMetadata& meta) {
    const std::string dir = getModDir(meta.id);
    const std::string file = dir + "/_modkit_meta.json";
    std::error_code error;
    fs::create_directories(dir, error);
    std::string why = error ? dir + ": " + error.message() : "";
    // The first check skips the write when the folder could not be made. The last one names the
    // file when the write failed without a reason, because an empty why counts as success below.
    if (why.empty() && !kit::sys::AtomicFile::write(file, meta.toJsonStr(), &why) && why.empty())
        why = file;
    if (why.empty()) return true;
    popupOkay({"The mod's details could not be saved:", why}, nullptr);
    return false;
}

// Shows only the first prompt. confirmOverwrite works on the front of state().overwritePrompts and
// not on this list, so both must start with the same entry.
void Modmode::promptOverwrite(const std::vector<OverwritePrompt>& prompts) {
    if (prompts.empty()) return;
    const auto& first = prompts.front();
    const std::string name = first.cloud && first.cloud->meta ? first.cloud->meta->id : "";
    popupOkayCancel(
        {"Overwrite \"" + name + "\"?", first.install + "<N><N>--><N><N>" + first.local},
        [](const std::string& value) {
            if (value == "okay") confirmOverwrite();
        });
}

void Modmode::confirmOverwrite() {
    auto& queue = state().overwritePrompts;
    if (queue.empty()) return;
    const OverwritePrompt entry = queue.front();
    // Cleared first because copyDirectory would leave behind old files that the new folder no
    // longer has.
    clearDirectory(entry.local);
    // Cleared means gone: the folder is made again for the copy to land in.
    std::error_code error;
    if (insidemodroot(entry.local)) fs::create_directories(entry.local, error);
    copyDirectory(entry.install, entry.local);
    const std::string metafile = entry.local + "/_modkit_meta.json";
    // Must follow the copy, which brings the install folder's own metadata file and would write
    // over this one.
    if (entry.cloud && entry.cloud->meta && fs::exists(metafile, error))
        kit::sys::AtomicFile::write(metafile, entry.cloud->meta->toJsonStr());
    queue.erase(queue.begin());
    if (!queue.empty()) promptOverwrite(queue);
}

} // namespace states
