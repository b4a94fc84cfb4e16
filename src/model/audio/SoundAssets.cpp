/*
 * Finds the sound and table files on disk, registers the sounds by name and decodes them in small
 * portions. loadsounds runs first: it clears the state, lists the folder, registers every sound,
 * reads the tables and then starts the audio control, decoding nothing itself. Later loadAssets
 * marks the wanted sounds LOADING and puts their indexes in decodequeue, which repeated calls of
 * decodequeued drain. assetlist and assetloaded run in parallel, one state per path, and the queue
 * holds positions in them, so the three must be rebuilt together.
 */
#include "audio/SoundAssets.h"

#include <algorithm>
#include <filesystem>

#include "audio/AudioControl.h"
#include "audio/SoundFilesPool.h"
#include "kit/app/Clock.h"
#include "kit/log/Log.h"
#include "kit/sys/AtomicFile.h"
#include "lumenkit/S.h"
#include "lumenkit/Sound.h"

namespace audio {

namespace fs = std::filesystem;

namespace {

const std::string FOLDER = "soundstuff/";
const char* const TABLES[] = {"new_soundevents.json", "soundvolumes.json", "equipmentsounds.json"};

// The path's extension is lowercased first, so ".OGG" matches too; ext itself must be given in
// lower case with its dot.
bool hasext(const std::string& path, const char* ext) {
    return lumenkit::S::lowercase(fs::path(path).extension().string()) == ext;
}

bool soundfile(const std::string& path) { return hasext(path, ".ogg") || hasext(path, ".wav"); }

// The first fault met is the one the screen names.
void tablefault(const std::string& text) {
    kit::log::Log::warning(text + " and is skipped");
    std::string& bug = SoundAssets::state().jsonbug;
    if (bug.empty()) bug = text;
}

// What stands where a table should be, in the words of the fault; none: it is missing.
std::string inplaceoftable(const fs::path& place) {
    std::error_code ec;
    // symlink_status looks at the link itself, not at what it points to. A query that fails counts
    // as a missing file.
    const fs::file_status status = fs::symlink_status(place, ec);
    switch (ec ? fs::file_type::not_found : status.type()) {
    case fs::file_type::not_found: return "is missing";
    case fs::file_type::symlink: {
        // This reuses ec, so a link whose target cannot be read is reported as leading
        // "somewhere".
        const fs::path target = fs::read_symlink(place, ec);
        return "is a link to " + (ec ? std::string("somewhere") : target.string()) +
               ", which is not followed";
    }
    case fs::file_type::fifo: return "is a FIFO, not a file";
    case fs::file_type::directory: return "is a folder, not a file";
    default: return "is a device or socket, not a file";
    }
}

} // namespace

// The key under which paths, volumes and decoded files are stored. The cut is at the first dot, so
// "a.b.ogg" gives "a", and a path without a dot is kept whole. Files that differ only in extension
// share one key.
std::string SoundAssets::soundname(const std::string& path) {
    std::string name = lumenkit::S::lowercase(path);
    if (name.starts_with(FOLDER)) name = name.substr(FOLDER.size());
    return name.substr(0, name.find('.'));
}

// Files below the folder, sorted so every machine lists them alike; links are not followed,
// so nothing outside the install is read.
void SoundAssets::listsoundfolder(const std::string& root) {
    // Only appends to the lists, so the caller must have emptied them. The error_code overloads
    // keep a missing folder from throwing: the lists then stay empty.
    State& s = state();
    const fs::path base = fs::path(root) / FOLDER;
    std::error_code ec;
    std::vector<std::string> found;
    for (fs::recursive_directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec))
        if (!it->is_symlink(ec) && it->is_regular_file(ec))
            found.push_back(fs::relative(it->path(), base, ec).generic_string());
    std::sort(found.begin(), found.end());
    for (const auto& rel : found) {
        if (soundfile(rel) || hasext(rel, ".json")) {
            s.assetlist.push_back(FOLDER + rel);
            s.assetloaded.push_back(NOTLOADED);
        }
        // A ".wav" file can be loaded through assetlist but is left out of this list.
        if (hasext(rel, ".ogg") || hasext(rel, ".json")) s.availablesoundslist.push_back(rel);
    }
    for (fs::directory_iterator it(fs::path(root) / FOLDER / "voiceovers", ec), end;
         !ec && it != end; it.increment(ec))
        s.voicelist.push_back(it->path().filename().string());
    std::sort(s.voicelist.begin(), s.voicelist.end());
}

void SoundAssets::loadsounds(const std::string& root) {
    State& s = state();
    s.cwd = root;
    s.assetlist.clear();
    s.assetloaded.clear();
    s.availablesoundslist.clear();
    s.voicelist.clear();
    s.decodequeue.clear();
    s.totalloaded = 0;
    s.jsonbug.clear();
    listsoundfolder(root);
    s.startuplist = s.assetlist;
    // Marks every listed file, although assetloaded still says NOTLOADED: registering a sound does
    // not decode it.
    s.assetloadedatstartup.assign(s.assetlist.size(), true);
    for (const auto& path : s.startuplist) {
        if (soundfile(path))
            loadasyncsound(path);
        else
            readtable(path);
        ++s.totalloaded;
    }
    // Runs after the tables were read, so a fault inside a table is met before a missing one and
    // takes jsonbug. A linked table ends up here too, because the listing passes over links.
    for (const char* table : TABLES)
        if (std::find(s.assetlist.begin(), s.assetlist.end(), FOLDER + table) == s.assetlist.end())
            tablefault("Sound table \"" + FOLDER + table + "\" " +
                       inplaceoftable(fs::path(root) / FOLDER / table));
    AudioControl::init();
}

// Registers the file without opening it. When two paths give the same name the later one wins, and
// registering a name again puts its volume adjustment back to 1.0 and its offset back to the
// default.
void SoundAssets::loadasyncsound(const std::string& path) {
    const std::string name = soundname(path);
    AudioControl::state().soundpaths[name] = path;
    lumenkit::Sound::state().soundvolumeadjustment[name] = 1.0;
    lumenkit::Sound::state().soundoffsetindex[name] = lumenkit::Audio::Point{};
}

// A table of an unknown name is logged and skipped; one that does not parse is named.
void SoundAssets::readtable(const std::string& path) {
    const std::string file = fs::path(path).filename().string();
    if (lumenkit::S::isinstring(file, "backup")) return;
    auto& control = AudioControl::state();
    // The first match decides the target. It is written only after every check below has passed,
    // so a table that fails to read or parse leaves the earlier contents in place.
    AudioControl::Json* target =
        lumenkit::S::isinstring(file, "new_soundevents")   ? &control.soundjson
        : lumenkit::S::isinstring(file, "soundvolumes.")   ? &control.volumejson
        : lumenkit::S::isinstring(file, "equipmentsounds") ? &control.equipmentjson
                                                           : nullptr;
    if (target == nullptr) {
        kit::log::Log::warning("unrecognised json file \"" + file + "\" in soundstuff/ is skipped");
        return;
    }
    std::string text, error;
    if (!kit::sys::AtomicFile::read(AudioControl::filepath(path), text, &error, MAXTABLEBYTES)) {
        tablefault("Sound table \"" + path + "\" cannot be read (" +
                   (error.empty() ? "it is gone" : error) + ")");
        return;
    }
    // With exceptions turned off, a syntax error yields a discarded value instead of a throw. An
    // array or a bare number parses but is refused as well.
    auto parsed = AudioControl::Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        tablefault("Sound table \"" + path + "\" is not a JSON object");
        return;
    }
    *target = std::move(parsed);
}

// Exact, case-sensitive match; -1 when the path is not listed.
int SoundAssets::indexof(const std::string& path) {
    const auto& list = state().assetlist;
    auto it = std::find(list.begin(), list.end(), path);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SoundAssets::loadAssets(const std::vector<std::string>& paths) {
    State& s = state();
    s.processingassets = true;
    for (const auto& path : paths) {
        const int i = indexof(path);
        if (i < 0) continue;
        const auto at = static_cast<std::size_t>(i);
        // Paths that are not listed were passed over above and do not count.
        ++s.totalloaded;
        if (!soundfile(path)) {
            readtable(path);
            s.assetloaded[at] = LOADED;
            continue;
        }
        loadasyncsound(path);
        // A sound that was already LOADED goes back to LOADING until the queue reaches it again.
        s.assetloaded[at] = LOADING;
        s.decodequeue.push_back(at);
    }
    s.processingassets = false;
}

void SoundAssets::decodequeued(double budgetms) {
    State& s = state();
    // The budget is read on the installed clock: a frame-stepped run's clock stands still
    // within a frame, so it decodes the whole queue at once and its frames repeat exactly.
    const kit::app::Clock& clock = kit::app::Clock::current();
    const double start = clock.nowMs();
    // Counts the entries taken, which are erased together after the loop.
    std::size_t done = 0;
    while (done < s.decodequeue.size()) {
        const std::size_t i = s.decodequeue[done++];
        // A file that cannot be decoded is reported by the pool and counts as loaded, so
        // that a floor's preloading always finishes.
        audio::SoundFilesPool::preload(soundname(s.assetlist[i]));
        s.assetloaded[i] = LOADED;
        // Checked after each file, so one is always decoded. With a budget of 4 ms and files of 3
        // ms each, the first check sees 3 and goes on, the second sees 6 and stops: two files in
        // this call.
        if (clock.nowMs() - start >= budgetms) break;
    }
    s.decodequeue.erase(s.decodequeue.begin(), s.decodequeue.begin() + static_cast<long>(done));
}

} // namespace audio
