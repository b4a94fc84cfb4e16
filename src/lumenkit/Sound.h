#pragma once

#include <map>
#include <memory>
#include <string>

#include "lumenkit/Audio.h"
#include "lumenkit/AudioList.h"
#include "lumenkit/AudioPool.h"

namespace dyn {
class Class;
}

namespace lumenkit {

// Sound effects by name from "data/sounds/", played on a shared pool of reusable
// instances, with the master volume, pan and mute. Names are lower-cased first.
class Sound {
public:
    static constexpr int POOLSIZE = 64;

    struct State {
        bool _mute = false;
        double _volume = 1.0;
        double _panning = 0;
        // Per lower-case sound name: the loaded sound, its volume factor, its start offset
        // (x in seconds) and its length in seconds.
        std::map<std::string, std::shared_ptr<openfl::media::Sound>> soundassets;
        std::map<std::string, double> soundvolumeadjustment;
        std::map<std::string, Audio::Point> soundoffsetindex;
        std::map<std::string, double> soundlengthindex;
        AudioPool audiopool;
        AudioList audiolist;
        // Set while pool instances are made, so they stay out of audiolist.
        bool addtopool = false;
        // Played on every typed key; empty plays nothing.
        std::string typingsound;
        bool initialised = false;
        void reset();
    };
    static State& state();

    static void init();
    static void update();
    static bool load(const std::string& name, double volumeadjustment = 1.0);
    static void offset(const std::string& name, double offset = 0);
    static double length(const std::string& name);
    static std::shared_ptr<Audio> getaudio(const std::string& name);
    static void play(const std::string& name, double fadein = 0, bool loop = false,
                     double volume = 1.0, double panning = 0);
    static void stop(const std::string& name = "", double fadeout = 0);
    static bool isplaying(const std::string& name);

    static bool get_mute() { return state()._mute; }
    static bool set_mute(bool value);
    static double get_volume() { return state()._volume; }
    static double set_volume(double value);
    static double get_panning() { return state()._panning; }
    static double set_panning(double value);

    // "lumenkit.Sound" by name.
    static const dyn::Class& reflection();

private:
    static void refreshinuse();
};

} // namespace lumenkit
