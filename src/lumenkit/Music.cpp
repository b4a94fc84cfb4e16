/*
 * Holds a single music track in shared state and swaps it whenever another is played. Stopping,
 * ducking and reading the name, position or length first ask isplaying, which also disposes of a
 * track that has ended. A non-null musicaudio therefore does not prove that music is sounding.
 */
#include "lumenkit/Music.h"

#include <algorithm>
#include <cmath>

#include "lumenkit/S.h"

namespace lumenkit {

Music::State& Music::state() {
    static State s;
    return s;
}

void Music::init() {
    state().musicaudio = nullptr;
    state().autoduck = 1.0;
}

void Music::play(const std::string& name, double fadein, bool loop, double volume, double panning) {
    auto& s = state();
    const std::string key = S::lowercase(name);
    const bool playing = isplaying();
    if (playing) s.musicaudio->stop(s.crossfade);
    s.musicaudio = Audio::create(key);
    s.musicaudio->set_loop(loop);
    s.musicaudio->set_volume(volume);
    s.musicaudio->set_panning(panning);
    // When one track replaces another, the new one fades in at least as long as the old one fades
    // out: with crossfade 2 and fadein 0 the fade is 2. From silence, fadein is used as given.
    const double fade = playing && !std::isnan(fadein) ? std::max(fadein, s.crossfade) : fadein;
    s.musicaudio->play(fade);
    s._name = key;
}

void Music::stop(double fadeout) {
    if (isplaying()) state().musicaudio->stop(fadeout);
}

void Music::duck(double level, double time) {
    if (isplaying()) state().musicaudio->duck(level, time);
}

bool Music::isplaying() {
    auto& s = state();
    if (s.musicaudio == nullptr) return false;
    if (s.musicaudio->isplaying()) return true;
    // A finished track is dropped here, on the first query after its end.
    s.musicaudio->dispose();
    s.musicaudio = nullptr;
    return false;
}

std::string Music::get_name() {
    if (isplaying()) return state().musicaudio->name;
    state()._name.clear();
    return "";
}

std::string Music::set_name(const std::string& name) {
    play(name);
    return name;
}

double Music::get_position() { return isplaying() ? state().musicaudio->get_position() : 0; }

double Music::set_position(double position) {
    return isplaying() ? state().musicaudio->set_position(position) : position;
}

double Music::get_length() { return isplaying() ? state().musicaudio->get_length() : 0; }

double Music::set_volume(double volume) {
    auto& s = state();
    s._volume = volume;
    // The value is stored even with no track, so get_volume still reports it.
    if (s.musicaudio != nullptr) s.musicaudio->set_volume(volume);
    return s._volume;
}

double Music::set_panning(double panning) {
    auto& s = state();
    s._panning = panning;
    if (s.musicaudio != nullptr) s.musicaudio->set_panning(panning);
    return s._panning;
}

} // namespace lumenkit
