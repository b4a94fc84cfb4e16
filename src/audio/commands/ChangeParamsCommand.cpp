/*
 * Reads a choice of sounds and optional volume, pitch and panning changes from JSON, then applies
 * the changes to each sound that select returns. The constructor parses the data once; play turns
 * the mode into a selection and hands every match to change, which sets a value directly or starts
 * a SoundTweens transition when a fade is given.
 */
#include "audio/commands/ChangeParamsCommand.h"

#include "audio/AudioControl.h"
#include "audio/RollmireAudio.h"
#include "audio/SoundTweens.h"
#include "audio/commands/Fields.h"

namespace audio::commands {

ChangeParamsCommand::ChangeParamsCommand(const Json& data) : AudioCommand("changeparams") {
    priority = 1;
    parse(data);
}

void ChangeParamsCommand::parse(const Json& data) {
    using F = Fields;
    // The first key present wins, in this order, so data with both file and tag selects by file.
    // Data with none of them falls back to FILE.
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
    // The value is read only when its key is present; change skips a property that has no value,
    // leaving the sound's own.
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
    // The FILTER and EFFECT modes have no selection of their own here and pass NONE.
    const int by = mode == FILE ? BYFILE : mode == TAG ? BYTAG : mode == CHANNEL ? BYCHANNEL : NONE;
    for (const auto& sound : select(by, file, tag, channel)) change(sound);
}

void ChangeParamsCommand::change(const std::shared_ptr<RollmireAudio>& sound) const {
    const auto instance = sound->audio;
    if (volume) {
        // The requested level is scaled per sound name: 0.8 with an adjustment of 0.5 gives 0.4,
        // which is also where a fade ends.
        const double v = volume->value() * AudioControl::adjustment(instance->name);
        if (volume->fade() != 0)
            SoundTweens::tween(instance, "volume", instance->get_volume(), v, volume->fade(),
                               [instance](double x) { instance->set_volume(x); });
        else
            instance->set_volume(v);
    }
    if (pitch) {
        // Pitch is set on the RollmireAudio, not on its instance, so its transitions are keyed by
        // a different object from those of volume and panning.
        const double p = pitch->value();
        if (pitch->fade() != 0)
            SoundTweens::tween(sound, "pitch", sound->pitch, p, pitch->fade(),
                               [sound](double x) { sound->set_pitch(x); });
        else
            sound->set_pitch(p);
    }
    if (panning) {
        const double p = panning->value();
        if (panning->fade() != 0)
            SoundTweens::tween(instance, "panning", instance->get_panning(), p, panning->fade(),
                               [instance](double x) { instance->set_panning(x); });
        else
            instance->set_panning(p);
    }
}

} // namespace audio::commands
