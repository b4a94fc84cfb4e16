/*
 * Finds the installed mods, loads the chosen ones through modkit and keeps the outcome in one
 * shared State. init() scans first and then calls loadMods() with the ids from the build
 * configuration and the arguments. While modkit works, its reports arrive through onError() in
 * popError(), which notes the mods that cannot be used. loadMods() reads those notes after each
 * pass and loads again without these mods until a pass drops none. The remaining functions answer
 * questions about the loaded mods or expose the state to scripts.
 */
#include "game/data/Mods.h"

#include <algorithm>
#include <filesystem>

#include "dyn/ClassBuilder.h"
#include "game/config/BuildConfig.h"
#include "game/saves/Savedata.h"
#include "kit/app/Window.h"
#include "kit/sys/BaseFolder.h"
#include "kit/sys/MessageBox.h"
#include "lumenkit/Core.h"
#include "lumenkit/Debug.h"
#include "lumenkit/S.h"
#include "modkit/Modkit.h"
#include "modkit/ModkitError.h"
#include "modkit/ModkitParams.h"
#include "modkit/backends/ModkitAssetLibrary.h"
#include "modkit/backends/ModkitAssets.h"
#include "modkit/format/CSVParseFormat.h"
#include "modkit/format/ParseRules.h"
#include "modkit/util/Util.h"

namespace {

// popError() uses the severity as an index here, so the order must follow the values of
// ModkitErrorType, and a new severity needs its own entry.
const char* const SEVERITY[] = {"NOTICE", "WARNING", "ERROR"};

// Picks the reports about versions, to which popError() adds the path of the changelog.
bool versioncode(const std::string& code) {
    return code == "version_conflict_api" || code == "version_conflict_mod" ||
           code == "version_prerelease_api";
}

std::shared_ptr<modkit::format::ParseRules> gamerules() {
    auto rules = modkit::format::ParseRules::getDefault();
    // The cast gives null when the csv rule is absent or of another kind, and then the two
    // settings are skipped.
    if (auto csv = std::dynamic_pointer_cast<modkit::format::CSVParseFormat>(rules->get("csv"))) {
        csv->quotedCells = false;
        csv->lookForHeaders = true;
    }
    // Files ending in scx are handled as plain text when mods change them.
    rules->addType("scx", modkit::format::TextFileFormat::PLAINTEXT);
    return rules;
}

// A report given by name reaches the operation; none does nothing.
template <void (*Op)(const modkit::ModkitError&)>
void reported(const std::shared_ptr<modkit::ModkitError>& report) {
    if (report) Op(*report);
}

} // namespace

void Mods::init(const std::vector<std::string>& args) {
    // Goes first because scan() asks getModRoot() for the folder right away.
    Savedata::loadmodpath();
    state().usingMods = false;
    scan();
    // A copy, so adding the named ids leaves the configuration as it was. The configured test mods
    // come before those from the arguments, and loading follows that order.
    std::vector<std::string> ids = BuildConfig::state().debug_testmods;
    const std::vector<std::string> named = idsfromarguments(args);
    ids.insert(ids.end(), named.begin(), named.end());
    loadMods(ids);
}

std::vector<std::string> Mods::idsfromarguments(const std::vector<std::string>& args) {
    std::vector<std::string> ids;
    for (const std::string& arg : args) {
        // The marker may stand anywhere in the argument. "mod=a,b" loses the marker and splits
        // into a and b.
        if (arg.find("mod=") == std::string::npos) continue;
        const std::string rest = modkit::util::Util::uSplitReplace(arg, "mod=", "");
        for (const std::string& id : modkit::util::Util::uSplit(rest, ",")) ids.push_back(id);
    }
    return ids;
}

void Mods::scan() {
    State& s = state();
    s.active.clear();
    // Must be emptied before Modkit::scan() runs, since its reports are written into this map
    // during the call.
    s.scanproblems.clear();
    s.unlisted.clear();
    s.installed = modkit::Modkit::scan(getModRoot(), std::string(APIVERSION), onError);
    // With an error code passed in, a mods folder that cannot be opened gives a loop without
    // entries instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(getModRoot(), error)) {
        const std::string id = entry.path().filename().string();
        const bool listed = std::any_of(s.installed.begin(), s.installed.end(),
                                        [&](const modkit::ModMetadata& m) { return m.id == id; });
        // A folder is noted only if the scan also reported something about it. One that is neither
        // listed nor reported is left out.
        if (!listed && entry.is_directory(error) && s.scanproblems.count(id))
            s.unlisted.push_back(id);
    }
    // Directory iteration has no defined order, so sorting keeps the list the same from one run to
    // the next.
    std::sort(s.unlisted.begin(), s.unlisted.end());
}

std::string Mods::getModRoot() {
    const std::optional<std::string>& custom = state().customModPath;
    // value_or folds a missing and an empty path into one test, so *custom is read only when it
    // holds text.
    return custom.value_or("").empty() ? kit::sys::BaseFolder::folder() + "mods" : *custom;
}

// Makes one loading pass over the given ids. Its result alone does not tell whether a mod was
// unusable; that is left in State::refused through the error callback.
std::vector<modkit::ModMetadata> Mods::loadonce(const std::vector<std::string>& ids) {
    modkit::ModkitParams params;
    params.dirs = ids;
    params.parseRules = gamerules();
    params.apiVersion = APIVERSION;
    params.modRoot = getModRoot();
    params.errorCallback = onError;
    return modkit::Modkit::init(params);
}

void Mods::loadMods(const std::vector<std::string>& ids) {
    State& s = state();
    s.usingMods = false;
    s.problems.clear();
    if (ids.empty()) return;
    std::vector<std::string> left = ids;
    std::vector<modkit::ModMetadata> loaded;
    // Every pass that finds a mod unusable loads again without it.
    for (;;) {
        // Each pass judges afresh. With a, b, c and b refused, the second pass loads a, c; if it
        // refuses neither, the size stays the same and the loop ends. Every repeat needs a shorter
        // list, so the loop cannot run for ever.
        s.refused.clear();
        loaded = loadonce(left);
        const auto before = left.size();
        std::erase_if(left, [&](const std::string& id) { return s.refused.count(id) > 0; });
        if (left.size() == before) break;
        // With no mod left there is no further pass to replace the last one, so its assets are
        // taken down here. The null library also makes changing() report nothing.
        if (left.empty()) {
            modkit::backends::ModkitAssets::uninstall();
            modkit::Modkit::state().library = nullptr;
            loaded.clear();
            break;
        }
    }
    s.active.clear();
    for (const modkit::ModMetadata& meta : loaded) s.active.push_back(meta.id);
    s.usingMods = !s.active.empty();
    // A pack's own files are not used, the mods it lists are: the log names those.
    const auto& passes = modkit::Modkit::state().packlists;
    // A single pass list means that nothing was brought in. With more than one, the last is the
    // list finally used.
    s.broughtin = s.usingMods && passes.size() > 1 ? passes.back() : std::vector<std::string>{};
    std::string line = "Mods loaded: " + lumenkit::S::join(s.active, ", ");
    if (!s.broughtin.empty())
        line += " (the pack brings in: " + lumenkit::S::join(s.broughtin, ", ") + ")";
    lumenkit::Debug::log(line);
}

std::vector<std::string> Mods::changing(const std::string& path) {
    std::vector<std::string> out;
    const auto& library = modkit::Modkit::state().library;
    if (!library) return out;
    for (const std::string& folder : library->dirs()) {
        // A mod can change a file in three ways. For "data/x.csv" its folder is searched for that
        // path, for "_append/data/x.csv" and for "_merge/data/x.csv".
        const bool changes = library->checkDirectly(path, folder) ||
                             library->checkDirectly("_append/" + path, folder) ||
                             library->checkDirectly("_merge/" + path, folder);
        if (changes) out.push_back(std::filesystem::path(folder).filename().string());
    }
    return out;
}

std::string Mods::changingtext(const std::string& path) {
    const auto mods = changing(path);
    if (mods.empty()) return "";
    // The opening quote belongs to the prefix, and the separator closes one name and opens the
    // next, so the final quote closes the last.
    return (mods.size() == 1 ? "of mod \"" : "of one of the mods \"") +
           lumenkit::S::join(mods, "\", \"") + "\"";
}

bool Mods::refuses(const modkit::ModkitError& e) {
    static const std::set<std::string> codes = {
        "bad_mod_id",           "missing_mod",           "parse_mod_meta",
        "parse_mod_version",    "parse_mod_api_version", "version_conflict_api",
        "version_conflict_mod", "list_mod_failed",       "mod_pack_loop"};
    // All four conditions must hold. A report from a scan never counts, and neither does a warning
    // with one of these codes.
    return e.origin != "scan" && !e.mod.empty() && e.severity == modkit::ModkitErrorType::ERROR &&
           codes.count(e.code) > 0;
}

void Mods::popError(const modkit::ModkitError& e) {
    State& s = state();
    // Done before the check for reports already shown. loadMods() empties refused on each pass, so
    // a repeated report still has to mark its mod, or the mod would stay in the list.
    if (refuses(e)) s.refused.insert(e.mod);
    if (!e.mod.empty() && e.severity != modkit::ModkitErrorType::NOTICE) {
        // The map's operator creates the mod's entry when missing, and scan() later tests for that
        // entry to find folders it could not list.
        auto& lines = (e.origin == "scan" ? s.scanproblems : s.problems)[e.mod];
        const std::string line =
            std::string(SEVERITY[static_cast<int>(e.severity)]) + " (" + e.code + "): " + e.message;
        // problems is emptied once per loadMods() call and not per pass, so without this check a
        // second pass would double the lines.
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    }
    // A load run again without a broken mod raises the others' reports again.
    if (!s.shown.insert(e.code + "\n" + e.origin + "\n" + e.message).second) return;
    const std::string severity = SEVERITY[static_cast<int>(e.severity)];
    std::string message = e.message;
    const std::string hint = "\n\nSee changelog for details at:\n" + getPathToChangelog();
    // Scan reports go to the log and stop here: looking through the folder raises no alert, even
    // for an error.
    if (e.origin == "scan") {
        lumenkit::Debug::log("MODKIT SCAN " + severity + "(" + e.code + "): " + message);
        return;
    }
    if (e.severity == modkit::ModkitErrorType::NOTICE) {
        lumenkit::Debug::log("MODKIT NOTICE (" + e.code + "): " + message);
        return;
    }
    if (e.severity == modkit::ModkitErrorType::WARNING) {
        lumenkit::Debug::log("MODKIT WARNING (" + e.code + "): " + message);
        if (versioncode(e.code)) message += hint;
    } else {
        // Here the hint is added before logging, so the log has it too. For a warning it comes
        // after, and only the alert shows it.
        if (versioncode(e.code)) message += hint;
        lumenkit::Debug::log("MODKIT ERROR (" + e.code + "): " + message);
    }
    alert(severity + " (" + e.code + ")", {message});
}

void Mods::alert(const std::string& title, const std::vector<std::string>& lines) {
    // Recorded before the message box opens, so the entry is there whatever happens to the box.
    state().alerts.push_back({title, lines});
    kit::app::Window* window = lumenkit::Core::get_window();
    // There may be no window yet, hence the null test. A fullscreen window is minimized first, as
    // it could cover the box.
    if (window && window->fullscreen()) window->minimize();
    kit::sys::MessageBox::show(title, lumenkit::S::join(lines, "\n"));
}

// Uses the program's own folder, not getModRoot(), so a custom mod folder does not change this
// path.
std::string Mods::getPathToChangelog() {
    return kit::sys::BaseFolder::folder() + "mods/CHANGELOG.TXT";
}

const dyn::Class& Mods::reflection() {
    State& s = state();
    // The fields are registered by address. State::reset() assigns into the same object, so these
    // addresses stay good after a reset.
    static const dyn::Class& cls =
        dyn::ClassBuilder<Mods>("Mods")
            .staticField("active", &s.active)
            .staticField("usingMods", &s.usingMods)
            .staticField("customModPath", &s.customModPath)
            .staticField("installed",
                         [] {
                             // Built anew on each read from copies of the metadata, so a script
                             // that alters an entry does not alter State::installed.
                             dyn::Array out;
                             for (const modkit::ModMetadata& m : state().installed)
                                 out.push_back(dyn::Value::instance(
                                     std::make_shared<modkit::ModMetadata>(m)));
                             return dyn::Value::array(std::move(out));
                         })
            .staticMethod("getModRoot", [] { return getModRoot(); })
            .staticMethod("getPathToChangelog", [] { return getPathToChangelog(); })
            .staticMethod("alert", [](const std::string& t,
                                      const std::vector<std::string>& l) { alert(t, l); })
            // The start-up and its reports load mods or end the program: the host's alone.
            .staticMethod("init", [](const std::vector<std::string>& args) { init(args); })
            .hidden()
            .staticMethod("scan", &scan)
            .hidden()
            .staticMethod("loadMods", [](const std::vector<std::string>& ids) { loadMods(ids); })
            .hidden()
            .staticMethod("onError", &reported<&onError>)
            .hidden()
            .staticMethod("popError", &reported<&popError>)
            .hidden()
            .build();
    return cls;
}
