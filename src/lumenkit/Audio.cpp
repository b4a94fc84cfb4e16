/*
 * Plays one loaded sound on a channel and derives its volume and pan from the base settings, the
 * asset's adjustment, a fade and a duck. play() opens the channel and listens for its end, while
 * update() moves fade and duck along and pushes the result to the channel. Playback ends in
 * set_free(true), which returns a pooled instance to the pool and takes any other off Sound's
 * list; a poolid of -1 marks the latter. Callers pass seconds, but fade and duck times are kept in
 * clock milliseconds.
 */
#include "lumenkit/Audio.h"

#include <algorithm>
#include <cmath>

#include "kit/app/Clock.h"
#include "kit/log/Log.h"
#include "lumenkit/Music.h"
#include "lumenkit/Sound.h"

namespace lumenkit {

namespace {

double unit(double v) { return std::min(1.0, std::max(0.0, v)); }
double sign(double v) { return std::min(1.0, std::max(-1.0, v)); }

} // namespace

double Audio::now() { return static_cast<double>(kit::app::Clock::current().timerMs()); }

std::shared_ptr<Audio> Audio::create(const std::string& soundname) {
    std::shared_ptr<Audio> audio(new Audio());
    if (!soundname.empty()) audio->attachsound(soundname);
    audio->reset();
    audio->_free = true;
    if (!Sound::state().addtopool) Sound::state().audiolist.add(audio);
    return audio;
}

void Audio::attachsound(const std::string& soundname) {
    name = soundname;
    const auto& s = Sound::state();
    auto sound = s.soundassets.find(soundname);
    _sound = sound != s.soundassets.end() ? sound->second : nullptr;
    auto adjustment = s.soundvolumeadjustment.find(soundname);
    // An absent adjustment silences the sound.
    _adjustedvolume = adjustment != s.soundvolumeadjustment.end() ? adjustment->second : 0.0;
}

void Audio::offset(double time) { soundoffset = Point{time, 0}; }

void Audio::reset() {
    _soundchannel.reset();
    completelistener_ = 0;
    _volume = 1;
    _fadedvolume = 1;
    _duckedvolume = 1;
    _panning = 0;
    _fademode = Soundfade::NONE;
    _duckmode = Soundfade::NONE;
    soundoffset = Point{};
    _loop = false;
}

// Leaves name, poolid and _free alone; AudioPool::recycle still reads the index afterwards.
void Audio::dispose() {
    if (_soundchannel != nullptr) _soundchannel->stop();
    _soundchannel.reset();
    _sound.reset();
    _adjustedvolume = 1;
    reset();
}

void Audio::listen() {
    // A strong pointer in the listener would form a cycle through _soundchannel and keep both
    // objects alive.
    std::weak_ptr<Audio> weak = weak_from_this();
    completelistener_ =
        _soundchannel->addEventListener("soundComplete", [weak](const std::string&) {
            if (auto self = weak.lock()) self->oncomplete();
        });
}

void Audio::play(double fadeintime) {
    // Keeps the instance alive to the end of the method, since set_free(true) may drop the list's
    // reference to it.
    auto keep = shared_from_this();
    if (_sound == nullptr) {
        kit::log::Log::trace("Error: sound asset named \"" + name + "\" not found");
        return;
    }
    if (_soundchannel != nullptr) _soundchannel->stop();
    if (fadeintime == 0) {
        _fademode = Soundfade::NONE;
        _fadedvolume = 1;
    } else {
        _fadedvolume = 0;
        _fademode = Soundfade::FADEIN;
        _fadestarttime = now();
        _fadeendtime = fadeintime * 1000 + now();
    }
    // Taken after the fade state is set, so a fade-in starts silent instead of at full volume.
    const auto transform = currenttransform();
    // 2147483647, the largest 32-bit int, makes the looping practically endless.
    _soundchannel = _sound->play(soundoffset.x * 1000, _loop ? 2147483647 : 0, &transform);
    const auto& music = Music::state();
    // Only pooled sounds other than the music itself lower the music, for as long as the sound
    // lasts; an autoduck of 1.0 turns this off.
    if (music.autoduck != 1.0 && music.musicaudio.get() != this && poolid != -1)
        Music::duck(music.autoduck, get_length());
    if (_soundchannel == nullptr) {
        set_free(true);
        return;
    }
    // An instance of its own that finished left the update list; a new playback rejoins it.
    if (poolid == -1 && !Sound::state().audiolist.contains(keep))
        Sound::state().audiolist.add(keep);
    listen();
    dispatchEvent("audio_play");
    set_free(false);
}

void Audio::stop(double fadeouttime) {
    if (fadeouttime <= 0) {
        if (_soundchannel != nullptr) _soundchannel->stop();
        _fademode = Soundfade::NONE;
        set_free(true);
        return;
    }
    // The instance stays in use while it fades; updatefade calls stop() again once the end time is
    // reached.
    _fademode = Soundfade::FADEOUT;
    _fadestarttime = now();
    _fadeendtime = fadeouttime * 1000 + now();
}

void Audio::duck(double volume, double time) {
    const double v = unit(volume);
    if (_duckmode == Soundfade::NONE) {
        _duckmode = Soundfade::DUCKED;
        _duckedvolume = v;
        _duckstarttime = now();
        _duckendtime = time * 1000 + now();
    } else {
        // A duck during a running one adds its time to the end and replaces the volume: 2 s, then
        // 3 s more asked one second later, ends 5 s after the first began.
        _duckendtime += time * 1000;
        _duckedvolume = v;
    }
}

void Audio::update() {
    if (updatefade() || updateduck()) updatetransform();
}

bool Audio::updatefade() {
    if (_fademode == Soundfade::NONE) return false;
    const double t = now();
    const double length = _fadeendtime - _fadestarttime;
    // The share of the fade still to go: 500 ms into 2000 ms it is 0.75, so a fade-out plays at
    // 0.75 and a fade-in at 0.25. A zero length gives 0 and avoids the division.
    const double r = length > 0 ? (length - (t - _fadestarttime)) / length : 0.0;
    _fadedvolume = _fademode == Soundfade::FADEOUT ? r : 1 - r;
    if (t >= _fadeendtime) {
        if (_fademode == Soundfade::FADEOUT) {
            stop();
        } else {
            _fadedvolume = 1;
            _fademode = Soundfade::NONE;
        }
    }
    return true;
}

bool Audio::updateduck() {
    if (_duckmode == Soundfade::NONE) return false;
    if (now() >= _duckendtime && _duckmode == Soundfade::DUCKED) {
        _duckedvolume = 1;
        _duckmode = Soundfade::NONE;
    }
    // True also on the pass that ends the duck, so that the restored volume reaches the channel.
    return true;
}

void Audio::updatetransform() {
    // The channel may be gone by now, because a fade-out that just ended frees the instance.
    if (_soundchannel != nullptr) _soundchannel->set_soundTransform(currenttransform());
}

openfl::media::SoundTransform Audio::currenttransform() const {
    double volume = _volume * _adjustedvolume * _fadedvolume * _duckedvolume;
    double pan = _panning;
    // Sound's global volume and panning reach pooled instances only. A pan of 0.7 plus a global
    // 0.6 makes 1.3, which is cut to 1.
    if (poolid != -1) {
        volume = volume * Sound::get_volume();
        pan = pan + Sound::get_panning();
    }
    return {unit(volume), sign(pan)};
}

void Audio::oncomplete() {
    // Covers a loop switched on during playback, as the channel got its loop count when it
    // started.
    if (_loop)
        play();
    else
        set_free(true);
}

double Audio::get_length() const { return _sound != nullptr ? _sound->get_length() / 1000.0 : 0; }

double Audio::get_position() const {
    return _soundchannel != nullptr && _soundchannel->isValid()
               ? _soundchannel->get_position() / 1000.0
               : 0;
}

double Audio::set_position(double value) {
    const double length = _sound != nullptr ? _sound->get_length() : 0;
    // Wraps the position into the sound, negative values included: -1 s in a 10 s sound goes
    // -1000, 9000, 9000 ms. An unknown or zero length gives 0, as fmod by zero is not a number.
    const double p = length == 0 ? 0 : std::fmod(std::fmod(value * 1000, length) + length, length);
    if (_soundchannel != nullptr) _soundchannel->set_position(p);
    return value;
}

double Audio::set_volume(double value) {
    _volume = value;
    if (_soundchannel != nullptr) _soundchannel->set_soundTransform(currenttransform());
    return _volume;
}

double Audio::set_panning(double value) {
    _panning = value;
    if (_soundchannel != nullptr) _soundchannel->set_soundTransform(currenttransform());
    return _panning;
}

bool Audio::set_free(bool value) {
    // Only the change from busy to free tears down; repeating the call does nothing more.
    if (!_free && value) {
        auto keep = shared_from_this();
        // Sent before the teardown, so listeners still find the sound and its settings.
        dispatchEvent("audio_free");
        // Set before recycling or removal, so a set_free(true) reached from there does not start a
        // second teardown.
        _free = true;
        if (poolid != -1) {
            Sound::state().audiopool.recycle(keep);
        } else {
            dispose();
            // Finished instances of their own leave the update list, so it cannot grow.
            Sound::state().audiolist.remove(keep);
        }
    }
    _free = value;
    return _free;
}

std::string Audio::toString() const {
    if (_free) return "(free)";
    auto text = [](double v) {
        // std::to_string writes six decimals: "0.500000" is trimmed to "0.5", and "1.000000" to
        // "1." and then "1".
        std::string s = std::to_string(twodigits(v));
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    std::string out = name + " (vol: " + text(_volume * _fadedvolume * _duckedvolume);
    if (_fademode == Soundfade::FADEIN) out += ", fading in";
    if (_fademode == Soundfade::FADEOUT) out += ", fading out";
    if (_duckmode == Soundfade::DUCKED)
        out += ", ducked for " + text((_duckendtime - now()) / 1000);
    return out + ", pan: " + text(_panning) + ")";
}

// Rounds down, not to nearest: 0.999 gives 0.99 and -0.123 gives -0.13.
double Audio::twodigits(double x) { return static_cast<int>(std::floor(x * 100)) / 100.0; }

} // namespace lumenkit
