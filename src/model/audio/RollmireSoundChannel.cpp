/*
 * Ties a playback's life to the volume channels: starting it enters it in the lists of the master
 * channel and of its own type's channel, and stopping or disposing takes it out again. registered_
 * records whether it is in those lists, so register_ and unregister may be called repeatedly.
 * channelgain reads both volumes afresh on each call and stores nothing.
 */
#include "audio/RollmireSoundChannel.h"

#include "audio/AudioChannels.h"

namespace audio {

RollmireSoundChannel::RollmireSoundChannel(std::shared_ptr<Source> source,
                                           const openfl::media::SoundTransform& transform,
                                           int channeltype)
    : SoundChannel(std::move(source), transform), channeltype_(channeltype) {}

void RollmireSoundChannel::install() {
    factory() = [](std::shared_ptr<Source> source, const openfl::media::SoundTransform& t) {
        return std::make_shared<RollmireSoundChannel>(std::move(source), t);
    };
}

std::shared_ptr<RollmireSoundChannel> RollmireSoundChannel::self() {
    // shared_from_this needs a shared_ptr that already owns the object, so registration cannot
    // happen in the constructor.
    return std::static_pointer_cast<RollmireSoundChannel>(shared_from_this());
}

void RollmireSoundChannel::start() {
    SoundChannel::start();
    if (__source != nullptr) set_channeltype(channeltype_);
    register_();
}

double RollmireSoundChannel::channelgain() const {
    if (!AudioChannels::haschannel(AudioChannels::MASTER) ||
        !AudioChannels::haschannel(channeltype_))
        return 0.0;
    // With master at 0.5 and its own channel at 0.4 the gain is 0.2.
    return AudioChannels::getchannel(AudioChannels::MASTER).volume *
           AudioChannels::getchannel(channeltype_).volume;
}

void RollmireSoundChannel::register_() {
    if (registered_) return;
    // Both lookups first, so a missing channel leaves the sound in neither list.
    auto& master = AudioChannels::getchannel(AudioChannels::MASTER);
    auto& own = AudioChannels::getchannel(channeltype_);
    master.registersound(self());
    own.registersound(self());
    registered_ = true;
}

void RollmireSoundChannel::unregister() {
    if (!registered_) return;
    auto me = self();
    for (int type : {AudioChannels::MASTER, channeltype_})
        if (AudioChannels::haschannel(type)) AudioChannels::getchannel(type).unregistersound(me);
    registered_ = false;
}

int RollmireSoundChannel::set_channeltype(int value) {
    AudioChannels::getchannel(value); // an unknown type throws before anything changes
    // Must come before the new type is stored: unregister finds the old list through channeltype_.
    unregister();
    channeltype_ = value;
    register_();
    __updateTransform();
    return channeltype_;
}

void RollmireSoundChannel::stop() {
    unregister();
    SoundChannel::stop();
}

void RollmireSoundChannel::__dispose() {
    unregister();
    SoundChannel::__dispose();
}

} // namespace audio
