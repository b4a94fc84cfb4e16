#pragma once

#include <map>
#include <memory>
#include <string>

#include "audio/AudioChannel.h"

namespace audio {

// The volume channels by type: 0 master, 1 music, 2 sound effects, 3 voices.
class AudioChannels {
public:
    static constexpr int MASTER = 0;
    static constexpr int MUSIC = 1;
    static constexpr int SFX = 2;
    static constexpr int VOICES = 3;

    struct State {
        std::map<int, std::shared_ptr<AudioChannel>> channels;
        void reset() { *this = State(); }
    };
    static State& state();

    static void addchannel(int type, double volume = 1.0);
    // Throws "No channel for " + type when there is none.
    static AudioChannel& getchannel(int type);
    static bool haschannel(int type) { return state().channels.contains(type); }
    static std::map<int, std::string> getchannelnames();
    static std::string channelname(int type);
};

} // namespace audio
