/*
 * Loads sound files into tables keyed by lower-case name and plays them on Audio instances taken
 * from a pool. getaudio() is the centre: it loads a sound on first use, takes an instance from the
 * pool and attaches the sound, and play() then sets it up and starts it. stop(), isplaying() and
 * the volume and pan setters work by walking the pool, while mute acts on the global mixer. init()
 * rebuilds the tables and the pool, and update() is meant to run once per step.
 */
#include "lumenkit/Sound.h"

#include "dyn/ClassBuilder.h"
#include "kit/audio/Source.h"
#include "lumenkit/Data.h"
#include "lumenkit/Debug.h"
#include "lumenkit/Music.h"
#include "lumenkit/S.h"
#include "openfl/media/SoundMixer.h"

namespace lumenkit {

namespace {

std::string lower(const std::string& name) { return S::lowercase(name); }

} // namespace

// Playbacks are disposed of and channels stopped while the pool and list still hold them;
// assigning the fresh State first would drop the instances before dispose could be called.
void Sound::State::reset() {
    audiopool.foreachaudio([](const std::shared_ptr<Audio>& a) { a->dispose(); });
    audiolist.foreachaudio([](const std::shared_ptr<Audio>& a) { a->dispose(); });
    openfl::media::SoundChannel::stopAll();
    *this = State();
}

Sound::State& Sound::state() {
    static State s;
    return s;
}

void Sound::init() {
    auto& s = state();
    s.soundassets.clear();
    s.soundvolumeadjustment.clear();
    s.soundoffsetindex.clear();
    s.soundlengthindex.clear();
    // The flag covers only the construction of the pool and is lowered before the list is made.
    s.addtopool = true;
    s.audiopool = AudioPool(POOLSIZE);
    s.addtopool = false;
    s.audiolist = AudioList();
    s._volume = 1.0;
    s._panning = 0;
    s.typingsound.clear();
    s._mute = false;
    s.initialised = true;
    Music::init();
}

void Sound::update() {
    // Playbacks that ended since the last step report it now, on the main thread.
    kit::audio::Source::update();
    auto& list = state().audiolist;
    list.foreachaudio([](const std::shared_ptr<Audio>& a) { a->update(); });
    // Runs after the walk, so the list is not altered while it is being iterated.
    list.cleanup();
}

bool Sound::load(const std::string& name, double volumeadjustment) {
    const std::string key = lower(name);
    auto& s = state();
    // A repeated load keeps the first volumeadjustment; the new one is ignored.
    if (s.soundassets.contains(key)) return true;
    std::string path = "data/sounds/" + key + ".ogg";
    // The .ogg file wins when both formats exist.
    if (!Data::assetexists(path)) path = "data/sounds/" + key + ".wav";
    if (!Data::assetexists(path)) {
        Debug::log("ERROR: In Sound.load(), cannot find \"data/sounds/" + key +
                   ".ogg\" or \"data/sounds/" + key +
                   ".wav\". (either .ogg or .wav files are required for native builds.)");
        return false;
    }
    auto data = Data::getsoundasset(path);
    // A file that exists but gives no data registers nothing, yet the result is still true.
    // Callers that need the sound must look in soundassets, as getaudio() does.
    if (data != nullptr) {
        auto sound = openfl::media::Sound::fromAudioBuffer(data);
        s.soundassets[key] = sound;
        s.soundvolumeadjustment[key] = volumeadjustment;
        // Loading writes a zero offset over any earlier one, so offset() takes effect only when
        // called after the sound is loaded.
        s.soundoffsetindex[key] = Audio::Point{};
        // get_length() is divided from milliseconds into seconds: 2500 becomes 2.5.
        s.soundlengthindex[key] = sound->get_length() / 1000.0;
    }
    return true;
}

void Sound::offset(const std::string& name, double offset) {
    state().soundoffsetindex[lower(name)] = Audio::Point{offset, 0};
}

// Does not load the sound: a name that is not loaded gives 0.
double Sound::length(const std::string& name) {
    auto& index = state().soundlengthindex;
    auto it = index.find(lower(name));
    return it != index.end() ? it->second : 0;
}

// Returns null when the sound cannot be loaded. The instance comes from a shared pool, so it may
// carry settings from an earlier use.
std::shared_ptr<Audio> Sound::getaudio(const std::string& name) {
    const std::string key = lower(name);
    auto& s = state();
    if (!s.soundassets.contains(key) && !load(key, 1.0)) return nullptr;
    // A file that exists but did not decode registers nothing: treat it as missing.
    if (!s.soundassets.contains(key)) return nullptr;
    // get() runs with the flag raised, as any instance made inside it belongs to the pool.
    s.addtopool = true;
    auto audio = s.audiopool.get();
    s.addtopool = false;
    audio->offset(s.soundoffsetindex[key].x);
    audio->attachsound(key);
    return audio;
}

void Sound::play(const std::string& name, double fadein, bool loop, double volume, double panning) {
    auto audio = getaudio(name);
    if (audio == nullptr) return;
    // All three are written on each play, since a reused instance would otherwise keep the loop,
    // volume and pan of its last sound. They are set before play() starts it.
    audio->_loop = loop;
    audio->_volume = volume;
    audio->_panning = panning;
    audio->play(fadein);
}

// Stops every pooled instance with this name, as one sound can be playing several times at once.
// An empty name matches them all.
void Sound::stop(const std::string& name, double fadeout) {
    const std::string key = lower(name);
    state().audiopool.foreachaudio([&](const std::shared_ptr<Audio>& a) {
        if (key.empty() || a->name == key) a->stop(fadeout);
    });
}

bool Sound::isplaying(const std::string& name) {
    const std::string key = lower(name);
    bool playing = false;
    state().audiopool.foreachaudio([&](const std::shared_ptr<Audio>& a) {
        if (a->name == key && a->isplaying()) playing = true;
    });
    return playing;
}

bool Sound::set_mute(bool value) {
    auto& s = state();
    // The mixer is touched only when the state changes. Muting leaves _volume alone, so unmuting
    // brings back the earlier loudness.
    if (value != s._mute) openfl::media::SoundMixer::set_soundTransform({value ? 0.0 : 1.0, 0});
    s._mute = value;
    return value;
}

void Sound::refreshinuse() {
    state().audiopool.foreachaudio([](const std::shared_ptr<Audio>& a) { a->updatetransform(); });
}

double Sound::set_volume(double value) {
    // Stored as given, without clamping, and before the refresh, so that instances updating their
    // transform can see the new value.
    state()._volume = value;
    refreshinuse();
    return value;
}

double Sound::set_panning(double value) {
    state()._panning = value;
    refreshinuse();
    return value;
}

const dyn::Class& Sound::reflection() {
    static const dyn::Class& cls = []() -> const dyn::Class& {
        using V = dyn::Value;
        // The builder dies when this lambda returns, while cls keeps the reference from build(),
        // so the built class must outlive its builder. Each defaults() list belongs to the method
        // just before it, one value per parameter; the empty default name of "stop" makes a call
        // without arguments stop everything.
        dyn::ClassBuilder<Sound> b("lumenkit.Sound");
        b.staticMethod("load", [](const std::string& n, double v) { return load(n, v); })
            .defaults({V(), V(1.0)})
            .staticMethod("offset", [](const std::string& n, double o) { offset(n, o); })
            .defaults({V(), V(0.0)})
            .staticMethod("length", [](const std::string& n) { return length(n); })
            .staticMethod("play", [](const std::string& n, double f, bool l, double v,
                                     double p) { play(n, f, l, v, p); })
            .defaults({V(), V(0.0), V(false), V(1.0), V(0.0)})
            .staticMethod("stop", [](const std::string& n, double f) { stop(n, f); })
            .defaults({V(""), V(0.0)})
            .staticMethod("isplaying", [](const std::string& n) { return isplaying(n); })
            .staticAccessors(
                "mute", [] { return get_mute(); }, [](bool v) { return set_mute(v); })
            .staticAccessors(
                "volume", [] { return get_volume(); }, [](double v) { return set_volume(v); })
            .staticAccessors(
                "panning", [] { return get_panning(); }, [](double v) { return set_panning(v); })
            .staticField(
                "typingsound", [] { return dyn::Value(state().typingsound); },
                [](const dyn::Value& v) { state().typingsound = v.toString(); });
        return b.build();
    }();
    return cls;
}

} // namespace lumenkit
