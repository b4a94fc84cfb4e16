/*
 * Runs one playback from start to disposal and keeps the playing channels in a shared registry.
 * start wires the completion callback, registers the channel and plays the source; stop and the
 * source's own completion both end in __dispose, which takes the channel out again. __isValid is
 * true only between those two points, and the accessors that need the source test it first.
 */
#include "openfl/media/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "openfl/media/SoundMixer.h"

namespace openfl::media {

SoundChannel::Factory& SoundChannel::factory() {
    static Factory f;
    return f;
}

std::vector<std::shared_ptr<SoundChannel>>& SoundChannel::live() {
    static std::vector<std::shared_ptr<SoundChannel>> channels;
    return channels;
}

std::shared_ptr<SoundChannel> SoundChannel::create(std::shared_ptr<Source> source,
                                                   const SoundTransform& transform) {
    std::shared_ptr<SoundChannel> channel =
        factory() ? factory()(std::move(source), transform)
                  : std::make_shared<SoundChannel>(std::move(source), transform);
    // Called after construction because shared_from_this needs an existing shared owner.
    channel->start();
    return channel;
}

SoundChannel::SoundChannel(std::shared_ptr<Source> source, const SoundTransform& transform)
    : __source(std::move(source)), __soundTransform(transform) {}

void SoundChannel::start() {
    if (__source == nullptr) return;
    std::weak_ptr<SoundChannel> weak = weak_from_this();
    // The callback is stored in the source, which the channel owns, so a strong reference here
    // would form a cycle and keep both alive.
    __source->onComplete = [weak] {
        if (auto self = weak.lock()) self->source_onComplete();
    };
    // Has to be set before __updateTransform, which otherwise returns without applying anything.
    __isValid = true;
    live().push_back(shared_from_this());
    __source->play();
    __updateTransform();
}

void SoundChannel::place(Source& source, double pan) {
    // The limit also keeps 1 - p * p from going negative under the root. A pan of 0.6 gives x =
    // 0.6 and z = -0.8.
    const double p = std::min(1.0, std::max(-1.0, pan));
    kit::audio::Vector4 at = source.position();
    at.x = p;
    at.z = -std::sqrt(1 - p * p);
    source.setPosition(at);
}

void SoundChannel::__updateTransform() {
    if (!__isValid) return;
    // The factors multiply: a mixer at 0.5, a channel gain of 1 and a sound at 0.5 give 0.25.
    const double gain =
        SoundMixer::get_soundTransform().volume * channelgain() * __soundTransform.volume;
    __source->setGain(gain);
    place(*__source, __soundTransform.pan);
}

void SoundChannel::set_soundTransform(const SoundTransform& value) {
    __soundTransform.volume = value.volume;
    __soundTransform.pan = value.pan;
    __updateTransform();
}

void SoundChannel::stop() {
    if (!__isValid) return;
    __source->stop();
    __dispose();
}

void SoundChannel::__dispose() {
    if (!__isValid) return;
    __source->removeEffect();
    __source->removeFilter();
    // Cleared before the source is disposed, so disposal cannot call back into this channel.
    __source->onComplete = nullptr;
    __source->dispose();
    __isValid = false;
    auto self = shared_from_this(); // the registry may hold the last reference
    std::erase(live(), self);
}

void SoundChannel::source_onComplete() {
    // Holds the channel through the dispatch, after __dispose has dropped the registry's
    // reference. Listeners therefore see a channel that is no longer valid and reports position 0.
    auto self = shared_from_this();
    __dispose();
    dispatchEvent("soundComplete");
}

double SoundChannel::get_pitch() const { return __isValid ? __source->pitch() : 1.0; }

double SoundChannel::set_pitch(double value) {
    return __isValid ? __source->setPitch(value) : value;
}

int SoundChannel::get_position() const {
    return __isValid ? __source->currentTime() + __source->offset : 0;
}

// The getter adds the source's start offset, so the setter takes it off: a position set is
// the position read back. Adding it here, as the kit once did, would move every seek on a
// sound started part-way by the offset.
int SoundChannel::set_position(double value) {
    if (!__isValid) return 0;
    // With an offset of 2000, setting 5000 moves the source to 3000, and the getter adds the 2000
    // back.
    __source->setCurrentTime(static_cast<int>(value) - __source->offset);
    return get_position();
}

std::shared_ptr<kit::audio::Effect>
SoundChannel::set_effect(std::shared_ptr<kit::audio::Effect> value) {
    if (!__isValid || value == effect_) return value;
    __source->removeEffect();
    if (value != nullptr) {
        effect_ = value;
        __source->useEffect(value);
    }
    return effect_;
}

std::shared_ptr<kit::audio::Filter>
SoundChannel::set_filter(std::shared_ptr<kit::audio::Filter> value) {
    if (!__isValid || value == filter_) return value;
    __source->removeFilter();
    if (value != nullptr) {
        filter_ = value;
        __source->useFilter(value);
    }
    return filter_;
}

void SoundChannel::stopAll() {
    // stop erases the channel from the registry, which would invalidate a loop running over live()
    // itself.
    const auto snapshot = live();
    for (const auto& channel : snapshot) channel->stop();
    live().clear();
}

void SoundChannel::refreshAll() {
    // The copy holds a reference to each channel, so the loop does not depend on the registry
    // staying unchanged.
    const auto snapshot = live();
    for (const auto& channel : snapshot) channel->__updateTransform();
}

} // namespace openfl::media
