/*
 * Fills an old-format command from key and value pairs and carries it out according to its type.
 * set stores the fields, and play then either starts a one-off sound through playsound or works on
 * the music handles in AudioControl's currentsounds. A type that play does not know does nothing.
 * Both starting a sound and changing a volume go through playvolume, which applies the file's own
 * adjustment.
 */
#include "audio/SoundCommand.h"

#include "audio/AudioChannels.h"
#include "audio/AudioControl.h"
#include "game/state/Game.h"
#include "audio/RollmireAudio.h"
#include "audio/RollmireSounds.h"
#include "audio/commands/Fields.h"
#include "dyn/ClassBuilder.h"
#include "lumenkit/S.h"
#include "lumenkit/Sound.h"

namespace audio {

void SoundCommand::set(const std::string& key, const Json& value) {
    const std::string text = commands::Fields::totext(value);
    // The field's present value is passed as the fallback for text that gives no number.
    auto number = [&](double fallback) { return commands::Fields::number(Json(text), fallback); };
    if (key == "file") {
        // Splits at the last dot: "a.b.ogg" gives file "a.b" and file_ext "ogg". Without a dot the
        // whole text is the file and file_ext is empty.
        const auto dot = text.rfind('.');
        file = dot == std::string::npos ? text : text.substr(0, dot);
        file_ext = dot == std::string::npos ? "" : text.substr(dot + 1);
    } else if (key == "tag") {
        tag = text;
    } else if (key == "volume") {
        volume = number(volume);
    } else if (key == "time") {
        time = number(time);
    } else if (key == "panning") {
        panning = number(panning);
    } else if (key == "offset") {
        offset = number(offset);
    } else if (key == "syncbpm") {
        syncbpm = number(syncbpm);
    } else if (key == "delay") {
        delay = number(delay);
    } else if (key == "loop") {
        // Anything but "true", in whatever case, turns looping off.
        loop = lumenkit::S::lowercase(text) == "true";
    }
}

// A volume of 0.8 with an adjustment of 0.5 plays at 0.4.
double SoundCommand::playvolume() const { return volume * AudioControl::adjustment(file); }

void SoundCommand::playsound() const {
    // A command with a positive syncbpm starts nothing here.
    if (file.empty() || syncbpm > 0) return;
    const double v = playvolume();
    if (delay > 0) {
        // The delayed call works on its own copy, so it does not depend on this command still
        // existing or keeping its fields. The volume v is likewise fixed now, not when the sound
        // starts.
        const SoundCommand copy = *this;
        Game::delaycall(
            [copy, v] {
                auto sound = RollmireAudio::get(copy.file, copy.loop, v, copy.panning);
                if (!sound->loaded) return;
                AudioControl::duck(lumenkit::Sound::length(copy.file));
                sound->play(copy.time);
            },
            delay);
        return;
    }
    auto sound = RollmireAudio::get(file, loop, v, panning);
    if (sound->loaded) sound->play(time);
}

void SoundCommand::play() const {
    // A copy of the list, so the loops below are not disturbed if the shared one changes while
    // they run.
    const auto handles = AudioControl::state().currentsounds;
    if (type == "playsound" || type == "randomsound") {
        playsound();
    } else if (type == "startmusic") {
        auto handle = AudioControl::addsound(file, tag);
        // play gives the handle its audio, so the channel type can be set only afterwards, and
        // only if the file loaded.
        handle->play(file, time, loop, playvolume(), panning);
        if (handle->audio != nullptr && handle->audio->loaded)
            handle->audio->set_channeltype(AudioChannels::MUSIC);
    } else if (type == "stopmusic") {
        for (const auto& h : handles)
            if (h->name == file) h->stop(time);
    } else if (type == "stopallmusic") {
        for (const auto& h : handles) h->stop(time);
    } else if (type == "changevolume") {
        for (const auto& h : handles)
            if (h->tag == tag || h->name == file) h->changevolume(playvolume(), time);
    }
}

const dyn::Class& SoundCommand::reflection() {
    using C = SoundCommand;
    static const dyn::Class& cls = dyn::ClassBuilder<C>("audio.SoundCommand")
                                       .constructor<std::string>()
                                       .field("type", &C::type)
                                       .field("file", &C::file)
                                       .field("tag", &C::tag)
                                       .field("file_ext", &C::file_ext)
                                       .field("volume", &C::volume)
                                       .field("loop", &C::loop)
                                       .field("time", &C::time)
                                       .field("panning", &C::panning)
                                       .field("offset", &C::offset)
                                       .field("delay", &C::delay)
                                       .field("syncbpm", &C::syncbpm)
                                       .method("play", &C::play)
                                       .build();
    return cls;
}

} // namespace audio
