/*
 * Reads a parameter change from the event table and applies it to the playing sounds that select
 * returns for the chosen mode. Volume and panning are set on the sound's audio instance, pitch on
 * the sound itself. Each is either set at once or handed to the shared tweens, depending on the
 * range's fade.
 */
#include "audio/commands/ChangeParamsCommand.h"

#include "audio/AudioControl.h"
#include "audio/RollmireAudio.h"
#include "audio/commands/Fields.h"
#include "kit/tween/Tweens.h"
#include "lumenkitaddons/Easing.h"

namespace audio::commands {

namespace {

// A fade as the tween library makes it by default: an exponential ease-out that replaces
// a running fade of the same property of the same sound.
void fade(const std::shared_ptr<const void>& target, const char* property,
          kit::tween::Tweens::Getter get, kit::tween::Tweens::Setter set, double to,
          double seconds) {
    kit::tween::Tweens::Spec spec;
    spec.seconds = seconds;
    spec.curve = lumenkitaddons::Easing::easeOutExpo;
    // The tween library knows a fade by target and property name, so the target passed must be the
    // object that the getter and setter work on.
    kit::tween::Tweens::shared().to(target, {{property, std::move(get), std::move(set), to}},
                                    std::move(spec));
}

} // namespace

ChangeParamsCommand::ChangeParamsCommand(const Json& data) : AudioCommand("changeparams") {
    priority = 1;
    // During construction the virtual call resolves to this class's own parse.
    parse(data);
}

void ChangeParamsCommand::parse(const Json& data) {
    using F = Fields;
    // The first key present wins: with both "file" and "tag", the tag is read but not used for
    // matching. The test is has, so a key holding null still selects its mode.
    mode = F::has(data, "file")      ? FILE
           : F::has(data, "tag")     ? TAG
           : F::has(data, "channel") ? CHANNEL
           : F::has(data, "filter")  ? FILTER
           : F::has(data, "effect")  ? EFFECT
                                     : FILE;
    file = F::text(data, "file");
    tag = F::text(data, "tag");
    channel = readchannel(data);
    if (F::has(data, "filter")) filterid = F::text(data, "filter");
    if (F::has(data, "effect")) effectid = F::text(data, "effect");
    // These three stay empty when their key is absent, and change then leaves the property alone.
    // Reading them regardless would fill in the defaults and set, say, the volume of a sound to 1.
    if (F::has(data, "volume"))
        volume = MinMaxValue::read(data, "volume", MinMaxValue::volumedefaults());
    if (F::has(data, "pitch"))
        pitch = MinMaxValue::read(data, "pitch", MinMaxValue::pitchdefaults());
    if (F::has(data, "panning"))
        panning = MinMaxValue::read(data, "panning", MinMaxValue::panningdefaults());
    filterid_target = F::text(data, "filterid");
    effectid_target = F::text(data, "effectid");
    if (const Json* d = F::get(data, "filterdata")) filterdata = *d;
    if (const Json* d = F::get(data, "effectdata")) effectdata = *d;
}

void ChangeParamsCommand::play(const Tag&) {
    const int by = mode == FILE ? BYFILE : mode == TAG ? BYTAG : mode == CHANNEL ? BYCHANNEL : NONE;
    for (const auto& sound : select(by, file, tag, channel)) change(sound);
}

void ChangeParamsCommand::change(const std::shared_ptr<RollmireAudio>& sound) const {
    const auto instance = sound->audio;
    // The tweens hold the sound weakly and call these only while it lives.
    auto* const i = instance.get();
    auto* const s = sound.get();
    // value() is called once per sound, so a random range gives each matching sound its own draw.
    // The file's adjustment scales the result, as when the sound is first played: 0.5 with an
    // adjustment of 0.8 sets 0.4.
    if (volume) {
        const double v = volume->value() * AudioControl::adjustment(instance->name);
        if (volume->fade() != 0)
            fade(
                instance, "volume", [i] { return i->get_volume(); },
                [i](double x) { i->set_volume(x); }, v, volume->fade());
        else
            instance->set_volume(v);
    }
    // The sound, not its audio, is the target here, because pitch is kept and set on the sound.
    if (pitch) {
        const double p = pitch->value();
        if (pitch->fade() != 0)
            fade(
                sound, "pitch", [s] { return s->pitch; }, [s](double x) { s->set_pitch(x); }, p,
                pitch->fade());
        else
            sound->set_pitch(p);
    }
    if (panning) {
        const double p = panning->value();
        if (panning->fade() != 0)
            fade(
                instance, "panning", [i] { return i->get_panning(); },
                [i](double x) { i->set_panning(x); }, p, panning->fade());
        else
            instance->set_panning(p);
    }
}

} // namespace audio::commands
