/*
 * Keeps named slots of text keys and values as JSON files and works on one at a time through a
 * cache in state(). setsavefile picks the slot, the load and save calls then act on it, and
 * writesave stamps the map and puts it on disk. A method that needs a certain slot must therefore
 * call setsavefile first, since an earlier caller may have left another one current. The settings
 * and language methods build on this and carry values between the slot, state(), and the display,
 * audio and locale code.
 */
#include "game/saves/Savedata.h"

#include "audio/AudioChannels.h"
#include "dyn/Std.h"
#include "game/config/BuildConfig.h"
#include "game/locale/MyLocale.h"
#include "game/state/DisplayModeHooks.h"
#include "kit/sys/AtomicFile.h"
#include "kit/sys/Storage.h"
#include "kit/sys/StringFalsePositive.h"
#include "lumenkit/Debug.h"

#include <cmath>

namespace {

constexpr const char* SETTINGS = "rollmiresettings";
constexpr const char* LANGUAGE = "rollmirelanguage";

// Searches from the start after each removal, so a ".json" that only forms through an erasure goes
// too: ".js.jsonon" becomes ".json" and then the empty text.
std::string withoutjson(std::string name) {
    for (auto at = name.find(".json"); at != std::string::npos; at = name.find(".json"))
        name.erase(at, 5);
    return name;
}

// "%.15g" without locale, as every number the profile stores.
std::string number(double value) { return dyn::Std::formatFloat(value); }

} // namespace

std::string Savedata::lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

void Savedata::reset() {
    state().reset();
    SlotFile::state().reset();
}

std::string Savedata::fname(const std::string& name) {
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) return "";
    const std::string folder = kit::sys::Storage::folder();
    // The folder and the name are joined directly, so the folder text has to end with its own
    // separator.
    return folder.empty() ? "" : folder + name + ".json";
}

Savedata::Slot Savedata::readsave(const std::string& name) { return SlotFile::read(fname(name)); }

// SavedataMerge.cpp parses this format to tell which of two copies is newer, so both places have
// to change together.
std::string Savedata::timestamp() {
    const std::time_t t = state().now ? state().now() : std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void Savedata::writesave(const std::string& name, Slot& map) {
    const std::string slot = withoutjson(name);
    if (slot.empty()) return;
    // Stamps the caller's own map, so a cached slot carries the new time even when the write below
    // does not happen.
    map["timestamp"] = timestamp();
    const std::string path = fname(slot);
    if (path.empty()) {
        const bool nofolder = kit::sys::Storage::folder().empty();
        lumenkit::Debug::log(
            "ERROR: the slot \"" + slot + "\" was not saved: " +
            (nofolder ? "no storage folder" : "its name leaves the storage folder"));
        return;
    }
    if (SlotFile::write(path, map)) ++state().writes;
}

// Choosing the slot that is already current keeps the cache, including changes not yet written.
// With reload set the file is read again and those changes are dropped.
void Savedata::setsavefile(const std::string& name, bool reload) {
    auto& s = state();
    if (reload || name != s.currfile || !s.currdata) s.currdata = readsave(name);
    s.currfile = name;
}

// The reference points into state(), so don't hold it across a call to setsavefile or deletesave,
// which replace or clear the map.
Savedata::Slot& Savedata::cache() {
    auto& s = state();
    if (!s.currdata) s.currdata = readsave(s.currfile);
    return *s.currdata;
}

std::string Savedata::loadvalue(const std::string& key, const std::string& fallback) {
    const Slot& slot = cache();
    auto at = slot.find(key);
    return at == slot.end() ? fallback : at->second;
}

// Writes the whole slot for one key; methods that change several keys fill cache() and call
// writesave once.
void Savedata::savevalue(const std::string& key, const std::string& value) {
    cache()[key] = value;
    writesave(state().currfile, cache());
}

bool Savedata::saveexists(const std::string& key) { return cache().count(key) > 0; }

void Savedata::deletesave(const std::string& name) {
    const std::string path = fname(name);
    // Tries in turn to remove the file, to put an empty record in its place, and to overwrite it
    // where it is. Without the storage lock the disk is left alone, but the cache below is still
    // cleared.
    if (!path.empty() && kit::sys::Storage::lock() && !kit::sys::AtomicFile::remove(path) &&
        !kit::sys::AtomicFile::write(path, "{}")) {
        // A folder that refuses both the removal and a new file may still let the file
        // itself be written: an empty record then reads as no save.
        std::string why;
        if (!kit::sys::AtomicFile::overwrite(path, "{}", &why))
            lumenkit::Debug::log("ERROR: " + path + " could not be deleted: " + why);
    }
    // Otherwise the cache would go on serving the deleted values and the next save would write
    // them back. With currfile empty, writesave returns without writing until setsavefile picks a
    // slot again.
    if (state().currfile == name) {
        state().currfile.clear();
        state().currdata.reset();
    }
}

// An empty text counts as missing and gives the fallback. Any other text is true only if it spells
// "true" in whatever case, so "TRUE" is true and "1" is false.
bool Savedata::loadbool(const std::string& key, bool fallback) {
    const std::string text = loadvalue(key, "");
    if (text.empty()) return fallback;
    return lower(text) == "true";
}

std::int32_t Savedata::loadint(const std::string& key, std::int32_t fallback) {
    const std::string text = loadvalue(key, "");
    if (text.empty()) return fallback;
    const dyn::Value n = dyn::Std::parseInt(text);
    // Text that is present but not a number gives 0, not the fallback.
    return n.isNull() ? 0 : n.toInt();
}

double Savedata::loadfloat(const std::string& key, double fallback) {
    const std::string text = loadvalue(key, "");
    return text.empty() ? fallback : dyn::Std::parseFloat(text);
}

void Savedata::savebool(const std::string& key, bool value) { savevalue(key, booltostring(value)); }

void Savedata::loadsettings() {
    setsavefile(SETTINGS);
    // Has to come before the reads below, which then fall back to their defaults. The slot must be
    // current at this point, or its cached values would survive the deletion.
    if (BuildConfig::state().debug_forgetsettingsoneachlaunch) deletesave(SETTINGS);
    state().fullscreen = loadint("fullscreen", 0);
    DisplayModeHooks::change4kassets(false);
    loadvolume();
}

// One write for the whole slot: a crash never leaves half of the settings.
void Savedata::savesettings() {
    auto& s = state();
    setsavefile(SETTINGS);
    // Taken from the display at the moment of saving, since the mode may have changed after
    // loadsettings.
    s.fullscreen = DisplayModeHooks::isfullscreen() ? 1 : 0;
    Slot& slot = cache();
    slot["fullscreen"] = std::to_string(s.fullscreen);
    KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
    slot["use4kassets"] = "0";
    KIT_STRING_FALSE_POSITIVE_END
    slot["language"] = s.language;
    // The key is "volume_" and the channel's name, the same one loadvolume builds.
    for (const auto& [type, name] : audio::AudioChannels::getchannelnames())
        slot["volume_" + name] = number(audio::AudioChannels::getchannel(type).get_volume());
    writesave(s.currfile, slot);
}

void Savedata::loadvolume() {
    for (const auto& [type, name] : audio::AudioChannels::getchannelnames()) {
        const std::string text = loadvalue("volume_" + name, "");
        // A channel with no stored volume keeps the one it has.
        if (!text.empty())
            audio::AudioChannels::getchannel(type).set_volume(dyn::Std::parseFloat(text));
    }
}

// Works from state() alone, so loadsettings and loadlanguagesettings must have run before it.
void Savedata::applyloadedsettings() {
    DisplayModeHooks::changefullscreen(state().fullscreen == 1);
    if (DisplayModeHooks::has4kassets()) lumenkit::Debug::log("Using 4K assets.");
    MyLocale::changeto(state().language, false);
}

void Savedata::loadlanguagesettings() {
    auto& s = state();
    setsavefile(LANGUAGE);
    if (BuildConfig::state().debug_forgetsettingsoneachlaunch) deletesave(LANGUAGE);
    std::string fallback = "en";
    const std::string system = MyLocale::systemlanguagefolder();
    // The system's language is the default only if the game has that locale; otherwise it is "en".
    // The locales must be filled in before this method runs, or each choice ends as "en".
    if (MyLocale::state().locales.count(system)) fallback = system;
    s.language = loadvalue("language", fallback);
    s.languageselected = loadbool("languageselected", false);
    s.languageversion = loadint("languageversion", 0);
    if (!MyLocale::state().locales.count(s.language)) {
        lumenkit::Debug::log(s.language +
                             " is not present in this build, switching back to english");
        // Changes only state(); the file keeps the old language until savelanguagesettings runs.
        s.language = "en";
    }
}

void Savedata::savelanguagesettings() {
    auto& s = state();
    setsavefile(LANGUAGE);
    // The version is held here as a number and below as text, and the two must be raised together.
    s.languageversion = 3;
    Slot& slot = cache();
    slot["language"] = s.language;
    slot["languageselected"] = booltostring(s.languageselected);
    KIT_STRING_FALSE_POSITIVE_BEGIN // GCC 12 -O3 false positive inside std::string
    slot["languageversion"] = "3";
    KIT_STRING_FALSE_POSITIVE_END
    writesave(s.currfile, slot);
}
