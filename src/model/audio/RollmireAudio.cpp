/*
 * Prepares one framework audio instance for a named sound and keeps its channel settings. get
 * creates the object and load fills it; if that fails, loaded stays false and audio stays null.
 * The setters store each value and pass it to a channel that already exists, while the audio_play
 * listener passes the stored values to the channel of a new play. A loaded sound stays registered
 * with AudioControl until the instance reports audio_free.
 */
#include "audio/RollmireAudio.h"

#include "audio/AudioControl.h"
#include "audio/RollmireSoundChannel.h"
#include "audio/SoundFilesPool.h"
#include "kit/log/Log.h"
#include "lumenkit/Sound.h"

namespace audio {

std::shared_ptr<RollmireAudio> RollmireAudio::get(const std::string& name, bool loop, double volume,
                                                  double panning, bool usepooling,
                                                  std::optional<std::string> filter,
                                                  std::optional<std::string> effect) {
    auto sound = std::make_shared<RollmireAudio>(
        Settings{name, loop, volume, panning, usepooling, std::move(filter), std::move(effect)});
    // load cannot move into the constructor: it uses shared_from_this, which works only once a
    // shared_ptr owns the object.
    sound->load();
    return sound;
}

void RollmireAudio::load() {
    auto& library = lumenkit::Sound::state();
    std::shared_ptr<lumenkit::Audio> instance;
    if (settings.usepooling) {
        library.addtopool = true;
        instance = library.audiopool.get();
        library.addtopool = false;
    } else {
        instance = lumenkit::Audio::create();
    }
    const std::string& name = settings.name;
    // A name without a file, or a file that does not decode, gives an unloaded sound; a
    // pooled instance taken for it goes back at once instead of staying in use for good.
    const bool known = AudioControl::state().soundpaths.contains(name);
    if (known) instance->_sound = SoundFilesPool::get(name);
    if (!known || instance->_sound == nullptr) {
        kit::log::Log::trace("Audio " + name + " could not be loaded");
        if (settings.usepooling)
            library.audiopool.recycle(instance);
        else
            library.audiolist.remove(instance);
        return;
    }
    instance->name = name;
    instance->offset(library.soundoffsetindex[name].x);
    auto adjustment = library.soundvolumeadjustment.find(name);
    // This table is the library's own, separate from AudioControl's volumeadjustment, and a name
    // missing from it gives 0 instead of 1.
    instance->_adjustedvolume =
        adjustment != library.soundvolumeadjustment.end() ? adjustment->second : 0.0;
    instance->set_loop(settings.loop);
    instance->set_volume(settings.volume);
    instance->set_panning(settings.panning);
    // Must be set before the calls below, since listen uses audio directly and the setters reach
    // the channel through it.
    audio = instance;
    set_channeltype(2);
    listen();
    const auto& filters = AudioControl::state().filters;
    // Filter and effect names not found in these tables are ignored, and the sound still loads.
    const auto& effects = AudioControl::state().effects;
    if (settings.filter)
        if (auto it = filters.find(*settings.filter); it != filters.end()) set_filter(it->second);
    if (settings.effect)
        if (auto it = effects.find(*settings.effect); it != effects.end()) set_effect(it->second);
    AudioControl::registeraudio(shared_from_this());
    loaded = true;
}

void RollmireAudio::listen() {
    // The listeners hold a weak pointer. A shared one would form a ring, as this object owns audio
    // and audio holds the listeners, and neither would be freed.
    std::weak_ptr<RollmireAudio> weak = weak_from_this();
    playlistener_ = audio->addEventListener("audio_play", [weak](const std::string&) {
        if (auto self = weak.lock()) self->updatesoundchannel();
    });
    freelistener_ = audio->addEventListener("audio_free", [weak](const std::string&) {
        if (auto self = weak.lock()) self->onaudiofree();
    });
}

void RollmireAudio::play(double fadein) {
    if (audio != nullptr) audio->play(fadein);
}

namespace {

// Gives null when there is no instance, no channel yet, or a channel of another class. The pointer
// does not own the channel, so it should not be kept.
RollmireSoundChannel* gamechannel(const std::shared_ptr<lumenkit::Audio>& audio) {
    return audio != nullptr ? dynamic_cast<RollmireSoundChannel*>(audio->_soundchannel.get())
                            : nullptr;
}

} // namespace

int RollmireAudio::set_channeltype(int value) {
    channeltype = value;
    if (auto* channel = gamechannel(audio)) channel->set_channeltype(value);
    return channeltype;
}

double RollmireAudio::set_pitch(double value) {
    // Only a valid channel is touched, but the pitch is stored in either case and reaches the next
    // channel through updatesoundchannel.
    if (audio != nullptr && audio->_soundchannel != nullptr && audio->_soundchannel->isValid())
        audio->_soundchannel->set_pitch(value);
    pitch = value;
    return value;
}

std::shared_ptr<kit::audio::Effect>
RollmireAudio::set_effect(std::shared_ptr<kit::audio::Effect> value) {
    // With a channel, the stored effect is whatever the channel returns; without one, the value
    // itself waits for the next play. set_filter works the same way.
    effect = audio != nullptr && audio->_soundchannel != nullptr
                 ? audio->_soundchannel->set_effect(value)
                 : value;
    return effect;
}

std::shared_ptr<kit::audio::Filter>
RollmireAudio::set_filter(std::shared_ptr<kit::audio::Filter> value) {
    filter = audio != nullptr && audio->_soundchannel != nullptr
                 ? audio->_soundchannel->set_filter(value)
                 : value;
    return filter;
}

void RollmireAudio::updatesoundchannel() {
    if (audio == nullptr || audio->_soundchannel == nullptr) return;
    if (auto* channel = gamechannel(audio)) channel->set_channeltype(channeltype);
    audio->_soundchannel->set_pitch(pitch);
    audio->_soundchannel->set_effect(effect);
    audio->_soundchannel->set_filter(filter);
}

void RollmireAudio::onaudiofree() {
    // Unregistering may drop the last other reference, so this one keeps the object alive until
    // the end of the method.
    auto keep = shared_from_this();
    loaded = false;
    SoundFilesPool::remove(settings.name);
    AudioControl::unregisteraudio(keep);
    if (audio != nullptr) {
        // A pooled instance can serve another sound later; with the listeners left on, this object
        // would push its old pitch and channel type onto that one.
        audio->removeEventListener("audio_play", playlistener_);
        audio->removeEventListener("audio_free", freelistener_);
    }
}

} // namespace audio
