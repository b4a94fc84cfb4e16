#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "modkit/ModMetadata.h"
#include "modkit/ModkitError.h"

namespace dyn {
class Class;
}

// The game's side of modding: at start-up finds the installed mods, loads those the
// command line names through the mod loader, and turns its reports into log lines and
// window alerts. A broken mod never ends the program: it is left out and the rest load.
class Mods {
public:
    struct Alert {
        std::string title;
        std::vector<std::string> lines;
    };
    struct State {
        std::vector<modkit::ModMetadata> installed;
        // The ids of the mods the last load loaded.
        std::vector<std::string> active;
        bool usingMods = false;
        // The player's mod folder; none (or empty): the one beside the program.
        std::optional<std::string> customModPath;
        // Every alert shown, in order (tests and the headless program read them).
        std::vector<Alert> alerts;
        // Mods the current load found unusable, and the reports already shown this run.
        std::set<std::string> refused;
        std::set<std::string> shown;
        // The mods a loaded pack brought in (its own files are not used).
        std::vector<std::string> broughtin;
        // Each mod's errors and warnings of this start's load, and of the last scan, as
        // "ERROR (code): message" lines, for the mod manager to show where an author looks.
        std::map<std::string, std::vector<std::string>> problems;
        std::map<std::string, std::vector<std::string>> scanproblems;
        // Folders of the mods folder that the last scan could not list as mods (their
        // metadata refused), each with its problems in scanproblems.
        std::vector<std::string> unlisted;
        void reset() { *this = State(); }
    };
    static State& state();

    static constexpr const char* APIVERSION = "0.11.0";

    static void init(const std::vector<std::string>& args);
    static void scan();
    static std::string getModRoot();
    // The ids of the loaded mods that replace, append to or merge into the file ("data/...").
    static std::vector<std::string> changing(const std::string& path);
    // Those mods as a report names them: of mod "a", of one of the mods "a", "b"; or "".
    static std::string changingtext(const std::string& path);
    // Loads the mods in order; one found unusable is reported and the rest load without it.
    static void loadMods(const std::vector<std::string>& ids);
    static void onError(const modkit::ModkitError& error) { popError(error); }
    // Logs the report and alerts warnings and errors; nothing ends the program.
    static void popError(const modkit::ModkitError& error);
    static void alert(const std::string& title, const std::vector<std::string>& lines);
    static std::string getPathToChangelog();
    // The ids that "mod=" arguments name, in order, empty ones included.
    static std::vector<std::string> idsfromarguments(const std::vector<std::string>& args);

    static const dyn::Class& reflection();

private:
    // Whether the report makes its mod unusable.
    static bool refuses(const modkit::ModkitError& error);
    static std::vector<modkit::ModMetadata> loadonce(const std::vector<std::string>& ids);
};
