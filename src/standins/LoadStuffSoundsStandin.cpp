/*
 * Finds the sound files and JSON tables under a root folder, registers each sound by name and
 * reads the tables into the audio control. loadsoundfolder comes first, since it fills the asset
 * list that loadAssets looks paths up in. loadAssets then queues sounds, and repeated calls to
 * update decode them in slices of time. The state of each asset sits at the same index as its
 * path.
 */
#include "standins/LoadStuffSoundsStandin.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "audio/AudioControl.h"
#include "audio/SoundFilesPool.h"
#include "kit/log/Log.h"
#include "lumenkit/S.h"
#include "lumenkit/Sound.h"

namespace audio {

namespace fs = std::filesystem;

namespace {

const std::string FOLDER = "soundstuff/";

// Only the path is lowercased, so ext must be given in lower case and with its dot.
bool hasext(const std::string& path, const char* ext) {
    return lumenkit::S::lowercase(fs::path(path).extension().string()) == ext;
}

bool soundfile(const std::string& path) { return hasext(path, ".ogg") || hasext(path, ".wav"); }

} // namespace

LoadStuffSoundsStandin::State& LoadStuffSoundsStandin::state() {
    static State s;
    return s;
}

std::string LoadStuffSoundsStandin::soundname(const std::string& path) {
    std::string name = lumenkit::S::lowercase(path);
    if (name.starts_with(FOLDER)) name = name.substr(FOLDER.size());
    // Cuts at the first dot: "soundstuff/Music/Theme.ogg" becomes "music/theme". Files that differ
    // only in extension or letter case share one name, and the one registered last wins.
    return name.substr(0, name.find('.'));
}

void LoadStuffSoundsStandin::scan() {
    auto& s = state();
    const fs::path base = fs::path(s.root) / FOLDER;
    std::error_code ec;
    std::vector<std::string> found;
    // The error code replaces exceptions: a missing folder ends the loop and leaves the list
    // empty.
    for (fs::recursive_directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            found.push_back(fs::relative(it->path(), base, ec).generic_string());
    // Directory order is unspecified, so sorting gives the assets the same indices on each system.
    std::sort(found.begin(), found.end());
    for (const auto& rel : found) {
        if (soundfile(rel) || hasext(rel, ".json")) {
            s.assetlist.push_back(FOLDER + rel);
            // Must grow together with assetlist, because both are read with one index.
            s.assetloaded.push_back(NOTLOADED);
        }
        // Entries here lack the folder prefix, and .wav files are left out although they are
        // assets.
        if (hasext(rel, ".ogg") || hasext(rel, ".json")) s.availablesoundslist.push_back(rel);
    }
    // Looks at the top level only and keeps bare file names with their extensions.
    for (fs::directory_iterator it(base / "voiceovers", ec), end; !ec && it != end;
         it.increment(ec))
        s.voicelist.push_back(it->path().filename().string());
    std::sort(s.voicelist.begin(), s.voicelist.end());
}

void LoadStuffSoundsStandin::loadsoundfolder(const std::string& root) {
    auto& s = state();
    s.root = root;
    scan();
    for (std::size_t i = 0; i < s.assetlist.size(); ++i) {
        const std::string& path = s.assetlist[i];
        // Sounds are only registered at this point; nothing is decoded and their state stays
        // NOTLOADED.
        if (soundfile(path))
            loadasyncsound(path);
        else
            readtable(path);
    }
    // Comes last, when the paths and tables are already filled in.
    AudioControl::init();
}

void LoadStuffSoundsStandin::loadasyncsound(const std::string& path) {
    const std::string name = soundname(path);
    AudioControl::state().soundpaths[name] = path;
    // Registering a name again puts its volume and offset back to these starting values.
    lumenkit::Sound::state().soundvolumeadjustment[name] = 1.0;
    lumenkit::Sound::state().soundoffsetindex[name] = lumenkit::Audio::Point{};
}

// A table of an unknown name, or one that does not parse, is reported and skipped.
void LoadStuffSoundsStandin::readtable(const std::string& path) {
    const std::string file = fs::path(path).filename().string();
    // Backup copies are passed over silently, before a name such as "backup_soundvolumes.json"
    // could match a table.
    if (lumenkit::S::isinstring(file, "backup")) return;
    auto& control = AudioControl::state();
    AudioControl::Json* target =
        lumenkit::S::isinstring(file, "new_soundevents")   ? &control.soundjson
        : lumenkit::S::isinstring(file, "soundvolumes.")   ? &control.volumejson
        : lumenkit::S::isinstring(file, "equipmentsounds") ? &control.equipmentjson
                                                           : nullptr;
    if (target == nullptr) {
        kit::log::Log::warning("unrecognised json file \"" + file + "\" in soundstuff/ is skipped");
        return;
    }
    // A file that cannot be opened yields empty text, which fails to parse and is reported like a
    // broken table. The target is assigned only after the checks, so a failed read leaves the
    // earlier table in place.
    std::ifstream in(AudioControl::filepath(path), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = AudioControl::Json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        state().tableerror = "Sound table \"" + path + "\" is not a JSON object";
        kit::log::Log::warning(state().tableerror + " and is skipped");
        return;
    }
    *target = std::move(parsed);
}

// The path must match exactly, "soundstuff/" included; -1 means it is not an asset.
int LoadStuffSoundsStandin::indexof(const std::string& path) {
    const auto& list = state().assetlist;
    auto it = std::find(list.begin(), list.end(), path);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void LoadStuffSoundsStandin::loadAssets(const std::vector<std::string>& paths) {
    auto& s = state();
    for (const auto& path : paths) {
        const int i = indexof(path);
        if (i < 0) continue;
        if (!soundfile(path)) {
            readtable(path);
            // Marked even when the table was reported and skipped, so nothing waits for it.
            s.assetloaded[static_cast<std::size_t>(i)] = LOADED;
            continue;
        }
        loadasyncsound(path);
        s.assetloaded[static_cast<std::size_t>(i)] = LOADING;
        // The queue holds indices into assetlist, and a path given twice is queued twice.
        s.decodequeue.push_back(static_cast<std::size_t>(i));
    }
}

void LoadStuffSoundsStandin::update(double budgetms) {
    auto& s = state();
    const auto start = std::chrono::steady_clock::now();
    std::size_t done = 0;
    while (done < s.decodequeue.size()) {
        const std::size_t i = s.decodequeue[done++];
        // A file that cannot be decoded is reported by the pool and counts as loaded, so
        // that a floor's preloading always finishes.
        SoundFilesPool::preload(soundname(s.assetlist[i]));
        s.assetloaded[i] = LOADED;
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        // The time is checked after each file, so even a budget of 0 decodes one and the queue
        // always shrinks. With a budget of 5 and files of 3 ms, two are decoded and the call takes
        // about 6.
        if (spent.count() >= budgetms) break;
    }
    // Handled entries leave in one erase at the end, which keeps the index done valid during the
    // loop.
    s.decodequeue.erase(s.decodequeue.begin(), s.decodequeue.begin() + static_cast<long>(done));
}

} // namespace audio
