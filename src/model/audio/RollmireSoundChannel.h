#pragma once

#include <memory>

#include "openfl/media/SoundChannel.h"

namespace audio {

// The game's sound channel: a playback that belongs to the master volume channel and to
// the channel of its own type, so that either volume reaches it at once. Its gain is
// master × own channel × the sound's volume (× the mixer's volume, which mute sets to 0).
class RollmireSoundChannel : public openfl::media::SoundChannel {
public:
    RollmireSoundChannel(std::shared_ptr<Source> source,
                         const openfl::media::SoundTransform& transform, int channeltype = 2);

    // Makes the kit sound start its playbacks on channels of this kind.
    static void install();

    void start() override;
    void stop() override;
    void __dispose() override;
    void register_();
    void unregister();
    int set_channeltype(int value);
    int channeltype() const { return channeltype_; }
    bool registered() const { return registered_; }

protected:
    double channelgain() const override;

private:
    std::shared_ptr<RollmireSoundChannel> self();
    int channeltype_;
    bool registered_ = false;
};

} // namespace audio
