#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kit/audio/Effect.h"
#include "kit/audio/Filter.h"

namespace audio {

class AudioEvent;
class RollmireAudio;
class RollmireSounds;

// The front end through which the game makes sound: named audio events from the sound
// tables, voice lines, raw sounds, preloading, and the tables the commands share.
class AudioControl {
public:
    using Json = nlohmann::ordered_json;
    using Tag = std::optional<std::string>;

    struct Sequence {
        std::vector<std::string> files;
        int index = 0;
    };
    struct State {
        // The three tables of "soundstuff/", set by the loading screen before init.
        Json soundjson;
        Json volumejson;
        Json equipmentjson;
        std::map<std::string, std::shared_ptr<AudioEvent>> eventmap;
        // Per folder, the files picked most recently, newest first.
        std::map<std::string, std::vector<std::string>> folderhistory;
        bool waitforevent = false;
        std::vector<std::string> waitingforlist;
        std::function<void()> waitforeventfunction;
        // Sound name (lower case, below "soundstuff/", no extension) to its asset path.
        std::map<std::string, std::string> soundpaths;
        std::map<std::string, double> volumeadjustment;
        std::map<std::string, Sequence> sequentials;
        // The playable sounds alive now.
        std::vector<std::shared_ptr<RollmireAudio>> currentaudios;
        std::map<std::string, std::shared_ptr<kit::audio::Filter>> filters;
        std::map<std::string, std::shared_ptr<kit::audio::Effect>> effects;
        bool disabled = false;
        // Old-format music handles; the list only grows.
        std::vector<std::shared_ptr<RollmireSounds>> currentsounds;
        double duckinglevel = 0;
        // Events being played right now, innermost last: a chain that comes back to one
        // of them is cut there instead of recursing for ever.
        std::vector<std::string> playing;
        // Stray files already reported, so a folder played often warns once.
        std::set<std::string> reportedstray;
        void reset() { *this = State(); }
    };
    static State& state();

    static void init();
    static void play(const std::string& name, const Tag& tag = std::nullopt);
    static void musicstop();
    static void playvoice(const std::string& character, const std::string& voice, double delay = 0,
                          double volume = 1, double panning = 0);
    static void playrandomfromfolder(const std::string& folder, double delay = 0, double volume = 1,
                                     double panning = 0);
    static void playrawsound(const std::string& name, double delay = 0, double volume = 1,
                             double panning = 0);
    static int assetindex(const std::string& name);
    static void prepareforevent(const std::vector<std::string>& events);
    static void oneventsready(std::function<void()> function);
    static void update();
    static bool checkequipmentsound(const std::string& name);

    static double get_volume();
    static double set_volume(double value);
    static std::vector<std::string> getsoundsinfolder(const std::string& folder);
    static void addsequentials(const std::string& folder);
    static std::string getnextsequential(const std::string& folder);
    static void resetsequentials(const std::string& folder);
    static void registeraudio(const std::shared_ptr<RollmireAudio>& sound);
    static void unregisteraudio(const std::shared_ptr<RollmireAudio>& sound);

    static std::shared_ptr<RollmireSounds> addsound(const std::string& name,
                                                    const std::string& tag);
    static void duck(double time);
    static void changevolume(double volume);

    // The volume factor of a sound name; 1 when the volume table has none.
    static double adjustment(const std::string& name);
    // Where an asset path of the sound folder lies on disk.
    static std::string filepath(const std::string& assetpath);

private:
    static void readvolumes();
    static void readevents();
    static void playnow(const std::string& path, double volume, double panning, int channel);
    static std::vector<std::string> listfolder(const std::string& folder);
    static bool insidefolder(const std::string& path);
};

} // namespace audio
