/*
 * Keeps one process-wide transform and channel list in a State built on first use.
 */
#include "openfl/media/SoundMixer.h"

#include <algorithm>

#include "openfl/media/SoundChannel.h"

namespace openfl::media {

SoundMixer::State& SoundMixer::state() {
    static State s;
    return s;
}

void SoundMixer::stopAll() {
    // Iterating a copy keeps the loop valid, and its channels alive, even if a stop() changes the
    // registry.
    const auto snapshot = state().__soundChannels;
    for (const auto& channel : snapshot) channel->stop();
}

void SoundMixer::__registerSoundChannel(std::shared_ptr<SoundChannel> channel) {
    state().__soundChannels.push_back(std::move(channel));
}

void SoundMixer::__unregisterSoundChannel(const std::shared_ptr<SoundChannel>& channel) {
    auto& list = state().__soundChannels;
    auto it = std::find(list.begin(), list.end(), channel);
    // Removes the first match only; an unknown channel is ignored.
    if (it != list.end()) list.erase(it);
}

const SoundTransform& SoundMixer::set_soundTransform(const SoundTransform& value) {
    // Stored before the refresh, so channels recompute from the new value.
    state().__soundTransform = value.clone();
    SoundChannel::refreshAll();
    return value;
}

} // namespace openfl::media
