/*
 * Holds registered sounds without duplicates and has each recompute its transform when it joins or
 * the volume changes.
 */
#include "audio/AudioChannel.h"

#include <algorithm>

#include "audio/RollmireSoundChannel.h"

namespace audio {

AudioChannel::AudioChannel(int type, double volume) : type(type) { set_volume(volume); }

bool AudioChannel::has(const std::shared_ptr<RollmireSoundChannel>& sound) const {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

void AudioChannel::registersound(const std::shared_ptr<RollmireSoundChannel>& sound) {
    if (has(sound)) return;
    sound->__updateTransform();
    sounds.push_back(sound);
}

void AudioChannel::unregistersound(const std::shared_ptr<RollmireSoundChannel>& sound) {
    auto it = std::find(sounds.begin(), sounds.end(), sound);
    if (it != sounds.end()) sounds.erase(it);
}

double AudioChannel::set_volume(double value) {
    volume = value;
    // Iterates over a copy, so a sound registered or unregistered during an update can't
    // invalidate the loop.
    const auto snapshot = sounds;
    for (const auto& sound : snapshot) sound->__updateTransform();
    return value;
}

} // namespace audio
