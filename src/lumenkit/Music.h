#pragma once

#include <memory>
#include <string>

#include "lumenkit/Audio.h"

namespace lumenkit {

// The one music track: plays a loaded sound on an instance of its own, cross-fades to a
// new track, stops and ducks it. Sound effects duck it to autoduck while they play.
class Music {
public:
    struct State {
        double crossfade = 0;
        std::shared_ptr<Audio> musicaudio;
        double autoduck = 1.0;
        std::string _name;
        double _volume = 1.0;
        double _panning = 0;
        void reset() { *this = State(); }
    };
    static State& state();

    static void init();
    static void play(const std::string& name, double fadein = 0, bool loop = true,
                     double volume = 1.0, double panning = 0);
    static void stop(double fadeout = 0);
    static void duck(double level, double time);
    static bool isplaying();
    static std::string get_name();
    static std::string set_name(const std::string& name);
    static double get_position();
    static double set_position(double position);
    static double get_length();
    static double get_volume() { return state()._volume; }
    static double set_volume(double volume);
    static double get_panning() { return state()._panning; }
    static double set_panning(double panning);
};

} // namespace lumenkit
