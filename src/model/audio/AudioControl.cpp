/*
 * Turns requests by name into sounds, all through one shared State. Once the JSON tables are set,
 * init empties the old tables and builds the event map and volume factors from them. An event then
 * runs its commands, while voice lines, random folder picks and raw sounds choose one file, apply
 * a volume factor, note it in the history and end in playnow, at once or through a delayed call.
 * Preloading takes three steps: prepareforevent queues files, oneventsready stores a callback, and
 * repeated update calls fire it once the queue is empty.
 */
#include "audio/AudioControl.h"

#include <algorithm>
#include <filesystem>

#include "audio/AudioChannels.h"
#include "audio/AudioEvent.h"
#include "audio/SoundGenerator.h"
#include "audio/SoundHistory.h"
#include "game/state/Game.h"
#include "audio/SoundAssets.h"
#include "utils/NatCmp.h"
#include "audio/RollmireAudio.h"
#include "audio/RollmireSoundChannel.h"
#include "audio/RollmireSounds.h"
#include "audio/commands/Fields.h"
#include "audio/commands/PlaySoundsCommand.h"
#include "kit/log/Log.h"
#include "lumenkit/S.h"

namespace audio {

namespace fs = std::filesystem;
using kit::log::Log;

namespace {

const std::string FOLDER = "soundstuff/";

bool hascapitals(const std::string& name) { return lumenkit::S::lowercase(name) != name; }

// Removes the playing-event entry however the play ends.
struct Playing {
    // The destructor removes the last entry without looking at its name. This works because guards
    // are locals of nested play calls and so end in reverse order.
    explicit Playing(std::string name) { AudioControl::state().playing.push_back(std::move(name)); }
    ~Playing() { AudioControl::state().playing.pop_back(); }
};

} // namespace

void AudioControl::init() {
    RollmireSoundChannel::install();
    for (int type = AudioChannels::MASTER; type <= AudioChannels::VOICES; ++type)
        AudioChannels::addchannel(type, 1.0);
    auto& s = state();
    s.filters.clear();
    s.effects.clear();
    s.disabled = false;
    s.currentsounds.clear();
    s.currentaudios.clear();
    s.eventmap.clear();
    s.waitingforlist.clear();
    s.folderhistory.clear();
    s.sequentials.clear();
    // Both reads come after the clearing above: readevents only adds to eventmap, so events of an
    // earlier table would otherwise linger.
    readvolumes();
    readevents();
}

void AudioControl::readvolumes() {
    auto& s = state();
    s.volumeadjustment.clear();
    if (!s.volumejson.is_object()) return;
    for (const auto& [name, value] : s.volumejson.items()) {
        // NaN is the fallback given to number and marks a value that is no number; a fallback of 0
        // could not be told from a real factor of 0.
        const double factor = commands::Fields::number(value, std::nan(""));
        if (std::isnan(factor)) {
            Log::warning("Sound volume of \"" + name +
                         "\" in soundvolumes.json is not a number; it is skipped");
            continue;
        }
        s.volumeadjustment[name] = factor;
    }
}

void AudioControl::readevents() {
    auto& s = state();
    if (!s.soundjson.is_object()) return;
    for (const auto& [name, data] : s.soundjson.items()) {
        if (hascapitals(name))
            Log::warning("Event name \"" + name +
                         "\" has capitals: it is found only when asked for exactly");
        auto event = std::make_shared<AudioEvent>(name);
        event->parse(data);
        for (const auto& file : event->getassets())
            if (hascapitals(file))
                Log::warning("Sound name \"" + file + "\" in event \"" + name +
                             "\" has capitals: it cannot be preloaded");
        s.eventmap[name] = std::move(event);
    }
}

void AudioControl::play(const std::string& name, const Tag& tag) {
    auto& map = state().eventmap;
    // Lower case is tried first, then the exact spelling: "Door" finds the entry "door", and
    // reaches an entry "Door" only if "door" is absent.
    auto it = map.find(lumenkit::S::lowercase(name));
    if (it == map.end()) it = map.find(name);
    if (it == map.end()) {
        Log::trace("Event " + name + " does not exist");
        return;
    }
    const auto& playing = state().playing;
    // Compares the table's spelling, the same string the guard pushes. Longer loops are cut too,
    // such as a playing b playing a.
    if (std::find(playing.begin(), playing.end(), it->first) != playing.end()) {
        Log::warning("Event " + it->first +
                     " plays itself again without a delay; the repeat is skipped");
        return;
    }
    // This copy of the pointer keeps the event alive even if one of its commands leads to eventmap
    // being rebuilt.
    auto event = it->second;
    Playing guard(it->first);
    event->play(tag);
}

void AudioControl::musicstop() { play("stopallmusic"); }

void AudioControl::playvoice(const std::string& character, const std::string& voice, double delay,
                             double volume, double panning) {
    const auto& voices = SoundAssets::state().voicelist;
    if (std::find(voices.begin(), voices.end(), character) == voices.end()) {
        Log::trace("Error: no voice for " + character + ", " + voice);
        return;
    }
    // Names from data must stay single folder names below the character's folder.
    const bool plain = !voice.empty() && voice.find_first_of("/\\") == std::string::npos &&
                       voice != "." && voice != "..";
    if (!plain) {
        Log::trace("Error: no voice for " + character + ", " + voice);
        return;
    }
    playrandomfromfolder("voiceovers/" + character + "/" + voice + "/", delay, volume, panning);
}

// Accepts only relative paths: a leading slash, a colon, a backslash or a ".." part refuses the
// path, even where "a/../b" would stay inside. An empty path is accepted and stands for the sound
// folder itself.
bool AudioControl::insidefolder(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\' ||
        path.find(':') != std::string::npos)
        return path.empty();
    for (const auto& part : lumenkit::S::split(path, "/"))
        if (part == ".." || part.find('\\') != std::string::npos) return false;
    return true;
}

// Errors go into ec instead of being thrown, so a missing folder gives an empty list.
std::vector<std::string> AudioControl::listfolder(const std::string& folder) {
    std::vector<std::string> entries;
    std::error_code ec;
    const fs::path dir = fs::path(filepath(FOLDER + folder));
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        const std::string ext = lumenkit::S::lowercase(it->path().extension().string());
        if (it->is_regular_file(ec) && (ext == ".ogg" || ext == ".wav")) {
            entries.push_back(entry);
        } else if (state().reportedstray.insert(folder + entry).second) {
            Log::warning("warning: " + folder + entry + " is not a sound file; it is skipped");
        }
    }
    // A directory iterator promises no order; sorting ties each index to the same file as long as
    // the folder does not change.
    std::sort(entries.begin(), entries.end());
    return entries;
}

void AudioControl::playrandomfromfolder(const std::string& folder, double delay, double volume,
                                        double panning) {
    if (!insidefolder(folder)) {
        Log::warning("warning: " + folder + " lies outside the sound folder; nothing is played");
        return;
    }
    std::vector<std::string> entries = listfolder(folder);
    if (entries.empty()) {
        Log::trace("warning: " + folder + " is empty (or doesn't exist).");
        return;
    }
    auto& history = state().folderhistory[folder];
    // The new pick is inserted after this trim, so the list can hold four names between calls, of
    // which the newest three count.
    if (history.size() > 3) history.resize(3);
    // Recent picks are left out only when there are more than three files, so at least one
    // remains: with four files and three different recent ones, only the fourth can be drawn.
    // Smaller folders may repeat.
    if (entries.size() > 3)
        std::erase_if(entries, [&](const std::string& e) {
            return std::find(history.begin(), history.end(), e) != history.end();
        });
    const auto pick = entries[static_cast<std::size_t>(
        SoundGenerator::int_(0, static_cast<std::int32_t>(entries.size()) - 1))];
    std::string path = folder + pick;
    history.insert(history.begin(), pick);
    if (lumenkit::S::isinstring(path, ".ogg")) path = path.substr(0, path.size() - 4);
    volume *= adjustment(path);
    SoundHistory::current().heard(path);
    // The lambda copies its values because the locals are gone when the delayed call runs. The
    // history has noted the sound by then.
    if (delay > 0) {
        Game::delaycall(
            [path, volume, panning] { playnow(path, volume, panning, AudioChannels::VOICES); },
            delay);
        return;
    }
    playnow(path, volume, panning, AudioChannels::VOICES);
}

void AudioControl::playnow(const std::string& path, double volume, double panning, int channel) {
    auto sound = RollmireAudio::get(path, false, volume, panning);
    if (!sound->loaded) return;
    // For SFX the channel type set by load stays. Another type must be stored before play, so that
    // the channel started there is given it.
    if (channel != AudioChannels::SFX) sound->set_channeltype(channel);
    sound->play(0);
}

void AudioControl::playrawsound(const std::string& name, double delay, double volume,
                                double panning) {
    std::string sound = name;
    // The factor belongs to the name asked for, even when a different file is drawn below.
    volume *= adjustment(name);
    const auto& assets = SoundAssets::state().assetlist;
    if (std::find(assets.begin(), assets.end(), FOLDER + name + ".ogg") == assets.end()) {
        std::vector<std::string> matches;
        for (const auto& entry : assets)
            if (lumenkit::S::isinstring(entry, name)) matches.push_back(entry);
        if (matches.empty()) return;
        std::string pick = matches[static_cast<std::size_t>(
            SoundGenerator::int_(0, static_cast<std::int32_t>(matches.size()) - 1))];
        if (lumenkit::S::isinstring(pick, ".ogg")) pick = pick.substr(0, pick.size() - 4);
        // Cuts the folder prefix off again: "soundstuff/step1" becomes "step1". The min keeps
        // substr from throwing when a match is shorter than the prefix.
        sound = pick.substr(std::min(pick.size(), FOLDER.size()));
    }
    SoundHistory::current().heard(sound);
    if (delay > 0) {
        Game::delaycall(
            [sound, volume, panning] { playnow(sound, volume, panning, AudioChannels::SFX); },
            delay);
        return;
    }
    playnow(sound, volume, panning, AudioChannels::SFX);
}

int AudioControl::assetindex(const std::string& name) {
    const auto& assets = SoundAssets::state().assetlist;
    for (std::size_t i = 0; i < assets.size(); ++i)
        if (SoundAssets::soundname(assets[i]) == name) return static_cast<int>(i);
    return -1;
}

void AudioControl::prepareforevent(const std::vector<std::string>& events) {
    auto& s = state();
    const auto& load = SoundAssets::state();
    std::vector<std::string> files;
    for (const auto& name : events) {
        auto event = s.eventmap.find(name);
        if (event == s.eventmap.end()) continue;
        for (const auto& asset : event->second->getassets()) {
            const int i = assetindex(asset);
            // Reported, not thrown: preparing a floor must not die on one bad name.
            if (i < 0) {
                Log::error("Error: cannot find asset \"" + asset + "\"");
                continue;
            }
            const auto at = static_cast<std::size_t>(i);
            if (load.assetloaded[at] != SoundAssets::NOTLOADED) continue;
            // A file shared by two events is requested once. The load state cannot show the
            // repeat, as loading is requested only after the loop.
            if (std::find(files.begin(), files.end(), load.assetlist[at]) != files.end()) continue;
            files.push_back(load.assetlist[at]);
            s.waitingforlist.push_back(load.assetlist[at]);
        }
    }
    SoundAssets::loadAssets(files);
}

// Holds a single callback, so a second call replaces the first. With nothing left to load it fires
// on the next update.
void AudioControl::oneventsready(std::function<void()> function) {
    state().waitforeventfunction = std::move(function);
    state().waitforevent = true;
}

void AudioControl::update() {
    SoundAssets::decodequeued();
    auto& s = state();
    if (!s.waitforevent) return;
    if (s.waitingforlist.empty()) {
        // The flag is cleared and the function copied before the call, so the callback may itself
        // call oneventsready to wait again.
        s.waitforevent = false;
        if (auto function = s.waitforeventfunction) function();
        return;
    }
    const auto& load = SoundAssets::state();
    // Loaded entries leave the list, and so do unknown ones, which would otherwise hold the
    // callback back for good. When the last one goes here, the callback runs on the following
    // update.
    std::erase_if(s.waitingforlist, [&](const std::string& entry) {
        auto it = std::find(load.assetlist.begin(), load.assetlist.end(), entry);
        if (it == load.assetlist.end()) {
            Log::error("Error: cannot find asset \"" + entry + "\"");
            return true;
        }
        return load.assetloaded[static_cast<std::size_t>(it - load.assetlist.begin())] ==
               SoundAssets::LOADED;
    });
}

bool AudioControl::checkequipmentsound(const std::string& name) {
    return state().eventmap.contains(name);
}

double AudioControl::get_volume() {
    return AudioChannels::getchannel(AudioChannels::MASTER).volume;
}

double AudioControl::set_volume(double value) {
    AudioChannels::getchannel(AudioChannels::MASTER).set_volume(value);
    return value;
}

std::vector<std::string> AudioControl::getsoundsinfolder(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& [key, path] : state().soundpaths) {
        const std::string name = lumenkit::S::lowercase(key);
        // The search for a further slash starts one place past the folder name, so for "steps",
        // "steps/wood1" is taken and "steps/wood/1" is not. Only the key is lowercased, so folder
        // must already be in lower case.
        if (name.starts_with(folder) && name.find('/', folder.size() + 1) == std::string::npos)
            files.push_back(name);
    }
    return files;
}

void AudioControl::addsequentials(const std::string& folder) {
    auto& sequentials = state().sequentials;
    if (sequentials.contains(folder)) return;
    auto files = getsoundsinfolder(folder);
    // The names arrive in the map's plain string order, where "step10" precedes "step2"; natCmp
    // decides the order instead.
    std::stable_sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return utils::NatCmp::natCmp(a, b) < 0;
    });
    sequentials[folder] = Sequence{files, 0};
}

std::string AudioControl::getnextsequential(const std::string& folder) {
    auto& sequentials = state().sequentials;
    auto it = sequentials.find(folder);
    if (it == sequentials.end() || it->second.files.empty()) return "";
    Sequence& seq = it->second;
    // After a call the index may rest one past the end and wraps here: two files a and b give a,
    // b, a.
    if (seq.index >= static_cast<int>(seq.files.size())) seq.index = 0;
    return seq.files[static_cast<std::size_t>(seq.index++)];
}

void AudioControl::resetsequentials(const std::string& folder) {
    auto& sequentials = state().sequentials;
    if (auto it = sequentials.find(folder); it != sequentials.end()) it->second.index = 0;
}

void AudioControl::registeraudio(const std::shared_ptr<RollmireAudio>& sound) {
    auto& list = state().currentaudios;
    // Compares pointers, so two sounds of the same name are both kept. The list shares ownership,
    // which keeps a sound alive after playnow drops its own pointer.
    if (std::find(list.begin(), list.end(), sound) == list.end()) list.push_back(sound);
}

void AudioControl::unregisteraudio(const std::shared_ptr<RollmireAudio>& sound) {
    std::erase(state().currentaudios, sound);
}

std::shared_ptr<RollmireSounds> AudioControl::addsound(const std::string& name,
                                                       const std::string& tag) {
    auto handle = std::make_shared<RollmireSounds>(name, tag);
    state().currentsounds.push_back(handle);
    return handle;
}

void AudioControl::duck(double time) {
    // Loops over a copy, so a handle added through addsound meanwhile cannot invalidate the loop;
    // it is simply not ducked this time.
    const auto handles = state().currentsounds;
    for (const auto& handle : handles) handle->duck(state().duckinglevel, time);
}

void AudioControl::changevolume(double volume) {
    const auto handles = state().currentsounds;
    for (const auto& handle : handles) handle->changevolume(volume, 0);
}

double AudioControl::adjustment(const std::string& name) {
    const auto& table = state().volumeadjustment;
    auto it = table.find(name);
    return it != table.end() ? it->second : 1.0;
}

std::string AudioControl::filepath(const std::string& assetpath) {
    return (fs::path(SoundAssets::state().cwd) / assetpath).string();
}

} // namespace audio
