#pragma once

#include <memory>
#include <vector>

#include "openfl/media/SoundTransform.h"

namespace openfl::media {

class SoundChannel;

// The global transform and an optional registry of channels with a limit of 32. The
// global volume weighs every playing channel, so setting it to 0 silences what is heard.
class SoundMixer {
public:
    static constexpr std::size_t MAXCHANNELS = 32;

    struct State {
        std::vector<std::shared_ptr<SoundChannel>> __soundChannels;
        SoundTransform __soundTransform;
        void reset() { *this = State(); }
    };
    static State& state();

    static bool areSoundsInaccessible() { return false; }
    static void stopAll();
    static void __registerSoundChannel(std::shared_ptr<SoundChannel> channel);
    static void __unregisterSoundChannel(const std::shared_ptr<SoundChannel>& channel);
    // The stored transform itself.
    static SoundTransform& get_soundTransform() { return state().__soundTransform; }
    // Stores a copy and re-applies every playing channel's gain.
    static const SoundTransform& set_soundTransform(const SoundTransform& value);
};

} // namespace openfl::media
