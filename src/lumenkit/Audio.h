#pragma once

#include <memory>
#include <string>

#include "openfl/events/EventDispatcher.h"
#include "openfl/media/Sound.h"
#include "openfl/media/SoundChannel.h"

namespace lumenkit {

// One playable sound of the framework: a loaded sound started on a new channel per play,
// with a linear fade-in or fade-out and a timed duck. Announces "audio_play" when a
// playback starts and "audio_free" when it becomes free.
class Audio : public openfl::events::EventDispatcher, public std::enable_shared_from_this<Audio> {
public:
    enum class Soundfade { FADEIN, FADEOUT, DUCKIN, DUCKOUT, DUCKED, NONE };
    struct Point {
        double x = 0;
        double y = 0;
    };

    // Pool instances are made while Sound's addtopool is set; others join Sound's list.
    static std::shared_ptr<Audio> create(const std::string& soundname = "");
    ~Audio() override = default;

    void attachsound(const std::string& soundname);
    void offset(double time = 0);
    void reset();
    void dispose();
    void play(double fadeintime = 0);
    void stop(double fadeouttime = 0);
    void duck(double volume, double time);
    bool isplaying() const { return !_free; }
    void update();
    bool updatefade();
    bool updateduck();
    void updatetransform();
    openfl::media::SoundTransform currenttransform() const;
    void oncomplete();
    std::string toString() const;
    static double twodigits(double x);

    double get_length() const;
    double get_position() const;
    double set_position(double value);
    bool get_loop() const { return _loop; }
    bool set_loop(bool value) { return _loop = value; }
    double get_volume() const { return _volume; }
    double set_volume(double value);
    double get_panning() const { return _panning; }
    double set_panning(double value);
    bool get_free() const { return _free; }
    bool set_free(bool value);

    std::string name;
    Soundfade _fademode = Soundfade::NONE;
    double _fadestarttime = 0;
    double _fadeendtime = 0;
    Soundfade _duckmode = Soundfade::NONE;
    double _duckstarttime = 0;
    double _duckendtime = 0;
    std::shared_ptr<openfl::media::Sound> _sound;
    std::shared_ptr<openfl::media::SoundChannel> _soundchannel;
    Point soundoffset;
    bool _loop = false;
    double _adjustedvolume = 1;
    double _fadedvolume = 1;
    double _duckedvolume = 1;
    double _volume = 1;
    double _panning = 0;
    bool _free = true;
    int poolid = -1;

private:
    Audio() = default;
    static double now();
    void listen();
    openfl::events::EventDispatcher::Id completelistener_ = 0;
};

} // namespace lumenkit
