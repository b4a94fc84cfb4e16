/*
 * Keeps one channel per type number in shared state; getchannel throws until addchannel has
 * created that type.
 */
#include "audio/AudioChannels.h"

#include <stdexcept>

namespace audio {

void AudioChannels::addchannel(int type, double volume) {
    // Adding a type again replaces its channel, and sounds registered with the old one aren't
    // carried over.
    state().channels[type] = std::make_shared<AudioChannel>(type, volume);
}

AudioChannel& AudioChannels::getchannel(int type) {
    auto& channels = state().channels;
    auto it = channels.find(type);
    if (it == channels.end()) throw std::runtime_error("No channel for " + std::to_string(type));
    return *it->second;
}

std::string AudioChannels::channelname(int type) {
    switch (type) {
    case MASTER: return "master";
    case MUSIC: return "music";
    case SFX: return "sfx";
    case VOICES: return "voices";
    default: return "";
    }
}

std::map<int, std::string> AudioChannels::getchannelnames() {
    std::map<int, std::string> names;
    // Only added channels are listed; a type without a known name maps to "".
    for (const auto& [type, channel] : state().channels) names[type] = channelname(type);
    return names;
}

} // namespace audio
