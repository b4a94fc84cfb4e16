/*
 * Remembers the handle of the last sound played, which stop, duck and changevolume then act on.
 * Before the first play, or when the sound did not load, those three do nothing.
 */
#include "audio/RollmireSounds.h"

#include "audio/RollmireAudio.h"
#include "audio/SoundTweens.h"

namespace audio {

bool RollmireSounds::live() const {
    return audio != nullptr && audio->loaded && audio->audio != nullptr;
}

void RollmireSounds::play(const std::string& file, double time, bool loop, double volume,
                          double panning) {
    audio = RollmireAudio::get(file, loop, volume, panning, false);
    if (audio->loaded) audio->play(time);
}

void RollmireSounds::stop(double time) {
    if (live()) audio->audio->stop(time);
}

// The old model always ducks to half, whatever level it is given.
void RollmireSounds::duck(double, double time) {
    if (live()) audio->audio->duck(0.5, time);
}

void RollmireSounds::changevolume(double volume, double time) {
    if (!live()) return;
    auto instance = audio->audio;
    // A time of 0 sets the level at once; otherwise the fade starts from the current volume, under
    // the same "volume" key that ChangeParamsCommand uses.
    if (time == 0)
        instance->set_volume(volume);
    else
        SoundTweens::tween(instance, "volume", instance->get_volume(), volume, time,
                           [instance](double v) { instance->set_volume(v); });
}

} // namespace audio
