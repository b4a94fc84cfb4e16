#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/saves/SlotFile.h"

namespace dyn {
class Class;
}

// What the game remembers between starts, apart from achievements: settings, language, mod
// folder, the progress flags with the templates' progress, and the enemies' last-words
// counters, each a slot file in the storage folder, read and written through a one-slot
// cache. Progress and last-words saves are only requested; screen transitions and quitting
// perform them, so any number of requests make one write.
class Savedata {
public:
    using Slot = SlotFile::Slot;
    using Flags = std::map<std::string, std::string>;

    struct State {
        std::string currfile;
        std::optional<Slot> currdata;
        std::string language;
        bool languageselected = false;
        std::int32_t languageversion = 0;
        std::int32_t fullscreen = 0;
        std::vector<std::string> cloudfiles = {"rollmire", "rollmiresettings", "rollmirelanguage",
                                               "enemyprogress"};
        std::optional<Flags> progress; // the flag map, made by loadprogress
        bool requestsaveatnextfade = false;
        bool requestsaveenemylastwordprogressatnextfade = false;
        // The local wall clock the timestamps come from; empty: the system's.
        std::function<std::time_t()> now;
        std::int32_t writes = 0; // slot files written since the reset
        void reset() { *this = State(); }
    };
    static State& state();
    static void reset();

    // --- Slot files and the current-slot cache ---
    // The empty text for a name holding "/" or "..", or without a storage folder.
    static std::string fname(const std::string& name);
    static Slot readsave(const std::string& name);
    static void writesave(const std::string& name, Slot& map);
    static void setsavefile(const std::string& name, bool reload = false);
    static std::string loadvalue(const std::string& key, const std::string& fallback);
    static void savevalue(const std::string& key, const std::string& value);
    static bool saveexists(const std::string& key);
    static void deletesave(const std::string& name);
    static std::string timestamp();
    // ASCII letters lowered byte by byte, as the profile's keys are.
    static std::string lower(std::string text);

    // --- Typed reads and writes ---
    static bool loadbool(const std::string& key, bool fallback = false);
    static std::int32_t loadint(const std::string& key, std::int32_t fallback = 0);
    static double loadfloat(const std::string& key, double fallback = 0);
    static void savebool(const std::string& key, bool value);
    static std::string booltostring(bool value) { return value ? "true" : "false"; }
    static bool stringtobool(const std::string& text) { return text == "true"; }
    static std::string flipstringbool(const std::string& text) {
        return text == "true" ? "false" : "true";
    }

    // --- Settings, language and mod folder ---
    static void loadsettings();
    static void savesettings();
    static void loadvolume();
    static void applyloadedsettings();
    static void loadlanguagesettings();
    static void savelanguagesettings();
    static void loadmodpath();
    static void savemodpath();

    // --- Cloud hooks: this system has no platform cloud ---
    static bool initcloud() { return false; }
    static bool cloudenabled() { return false; }
    static std::map<std::string, std::string> getfilesfromcloud();
    static void cloudsync();

    // --- Flags ---
    static bool checkflag(const std::string& flag);
    static std::string checkflagvalue(const std::string& flag);
    static void setflag(const std::string& flag);
    static void clearflag(const std::string& flag, bool requestsave = true);
    static void setflagvalue(const std::string& flag, const std::string& text);
    static void setflagint(const std::string& flag, std::int32_t value);
    static std::int32_t getflagint(const std::string& flag, std::int32_t fallback = 0);
    static bool hasplayedas(const std::string& character);
    static std::vector<std::string> getflaglist();

    // --- Progress and enemy slots ---
    static void loadprogress();
    static void saveprogress() { state().requestsaveatnextfade = true; }
    static void reallysaveprogressrightnow();
    static void loadenemylastwordsprogress();
    static void saveenemylastwordsprogress() {
        state().requestsaveenemylastwordprogressatnextfade = true;
    }
    static void reallysaveenemylastwordsprogress();
    // The transitions' and quitting's turn: the pending saves, progress first.
    static void savepending();

    // --- Settings actions ---
    static void resetprogress();
    static void unlockallprogress();
    static void resetcutscenes();
    static void viewallcutscenes();

    // --- Merging copies of a slot ---
    static void reconcilefiles(const std::map<std::string, std::string>& files);
    static Slot joinmaps(const Slot& older, Slot newer);
    static std::string reconcilekeys(const std::string& key, const std::string& older,
                                     const std::string& newer);

    static const dyn::Class& reflection();

private:
    static Slot& cache();
    static Flags& flags();
    static void flagsafetycheck(const std::string& flag);
    static std::string flagtext();
    static void loadepisodes();
    static void saveepisodes();
};
