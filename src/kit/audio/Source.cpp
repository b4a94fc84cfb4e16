/*
 * Plays buffers on OpenAL sources and finds out by polling when they end. play puts the source in
 * a shared registry of weak pointers; update walks it, and complete either starts the next
 * repetition or reports the end. Methods that touch AL first check id, which is 0 after dispose or
 * once the device the source was made on has closed. Gain, pitch and position are remembered even
 * then, but not sent.
 */
#include "kit/audio/Source.h"

#include <algorithm>
#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/efx.h>

#include "kit/audio/Device.h"

namespace kit::audio {

std::vector<std::weak_ptr<Source>>& Source::registry() {
    static std::vector<std::weak_ptr<Source>> sources;
    return sources;
}

std::shared_ptr<Source> Source::create(std::shared_ptr<Buffer> buffer) {
    if (buffer == nullptr) return nullptr;
    const unsigned data = buffer->positioned();
    if (data == 0) return nullptr;
    std::shared_ptr<Source> source(new Source(std::move(buffer)));
    // Clears an older error, so that the check below sees the result of alGenSources alone.
    alGetError();
    alGenSources(1, &source->id_);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    source->generation_ = Device::generation();
    alSourcei(source->id_, AL_BUFFER, static_cast<ALint>(data));
    // The position is relative to the listener, so the origin set next means no direction until
    // setPosition is called.
    alSourcei(source->id_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source->id_, AL_POSITION, 0, 0, 0);
    return source;
}

Source::~Source() { dispose(); }

unsigned Source::id() const {
    return id_ != 0 && Device::isOpen() && generation_ == Device::generation() ? id_ : 0;
}

// The AL source goes first and the effect after it: OpenAL refuses to delete an effect slot that a
// source still feeds. The id is cleared, so a second call finds nothing to free.
void Source::dispose() {
    playing_ = false;
    if (id() != 0) {
        alSourceStop(id_);
        alSourcei(id_, AL_BUFFER, 0);
        alDeleteSources(1, &id_);
    }
    id_ = 0;
    effect_.reset();
    filter_.reset();
}

void Source::play() {
    if (id() == 0) return;
    alSourcei(id_, AL_LOOPING, loops >= kEndless ? AL_TRUE : AL_FALSE);
    // An endless source loops inside AL and needs no count here; a negative count plays once.
    loopsleft_ = loops >= kEndless ? 0 : std::max(loops, 0);
    rewind();
    alSourcePlay(id_);
    // A source played again while still listed must not be entered twice, or update would handle
    // it twice.
    if (!listed_) registry().push_back(weak_from_this());
    listed_ = true;
    playing_ = true;
}

void Source::rewind() {
    alSourcef(id_, AL_SEC_OFFSET, static_cast<float>(std::max(offset, 0)) / 1000.0f);
}

void Source::stop() {
    playing_ = false;
    if (id() != 0) alSourceStop(id_);
}

void Source::setGain(double gain) {
    gain_ = std::isnan(gain) || gain < 0 ? 0.0 : gain;
    if (id() != 0) alSourcef(id_, AL_GAIN, static_cast<float>(gain_));
}

void Source::setPosition(const Vector4& position) {
    position_ = position;
    if (id() != 0)
        alSource3f(id_, AL_POSITION, static_cast<float>(position.x), static_cast<float>(position.y),
                   static_cast<float>(position.z));
}

double Source::setPitch(double pitch) {
    // Not-a-number, zero and negative pitches all become kMinPitch, as AL accepts only pitches
    // above 0.
    pitch_ = std::isnan(pitch) || pitch < kMinPitch ? kMinPitch : pitch;
    if (id() != 0) alSourcef(id_, AL_PITCH, static_cast<float>(pitch_));
    return pitch_;
}

int Source::currentTime() const {
    if (id() == 0) return 0;
    float seconds = 0;
    alGetSourcef(id_, AL_SEC_OFFSET, &seconds);
    return static_cast<int>(seconds * 1000.0f) - offset;
}

int Source::setCurrentTime(int ms) {
    if (id() == 0) return 0;
    // Time is counted from the start offset: with offset 500, a request for 1000 seeks to 1.5
    // seconds in the buffer.
    alSourcef(id_, AL_SEC_OFFSET, static_cast<float>(std::max(ms + offset, 0)) / 1000.0f);
    return currentTime();
}

void Source::useEffect(std::shared_ptr<Effect> effect) {
    // Detaches the old effect from the send before letting it go. Passing the effect already in
    // use is fine, as the parameter keeps it alive meanwhile.
    removeEffect();
    effect_ = std::move(effect);
    if (id() != 0 && effect_ != nullptr && effect_->slot() != 0)
        alSource3i(id_, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(effect_->slot()), 0,
                   AL_FILTER_NULL);
}

void Source::removeEffect() {
    if (id() != 0 && effect_ != nullptr && Device::hasEfx())
        alSource3i(id_, AL_AUXILIARY_SEND_FILTER, AL_EFFECTSLOT_NULL, 0, AL_FILTER_NULL);
    effect_.reset();
}

void Source::useFilter(std::shared_ptr<Filter> filter) {
    removeFilter();
    filter_ = std::move(filter);
    if (id() != 0 && filter_ != nullptr && filter_->id() != 0)
        alSourcei(id_, AL_DIRECT_FILTER, static_cast<ALint>(filter_->id()));
}

void Source::removeFilter() {
    if (id() != 0 && filter_ != nullptr && Device::hasEfx())
        alSourcei(id_, AL_DIRECT_FILTER, AL_FILTER_NULL);
    filter_.reset();
}

bool Source::finished() const {
    // A source whose device has closed counts as finished, so update can end it instead of waiting
    // forever.
    if (id() == 0) return true;
    ALint state = AL_STOPPED;
    alGetSourcei(id_, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void Source::complete() {
    // With loops at 2 the sound is heard three times: two ends are used up here and the third
    // reaches the callback.
    if (loopsleft_ > 0 && id() != 0) {
        loopsleft_ -= 1;
        rewind();
        alSourcePlay(id_);
        return;
    }
    // Cleared before the callback, so that the callback can call play again. It runs from a copy
    // because it may replace onComplete.
    playing_ = false;
    if (onComplete) {
        auto callback = onComplete;
        callback();
    }
}

void Source::update() {
    auto& all = registry();
    // Ended sources are gathered first and completed after the walk, since a callback may call
    // play, which adds to the registry being walked. The shared pointers keep them alive until
    // then.
    std::vector<std::shared_ptr<Source>> ended;
    std::erase_if(all, [&](const std::weak_ptr<Source>& weak) {
        auto source = weak.lock();
        if (source == nullptr) return true;
        if (source->playing_ && !source->finished()) return false;
        if (source->playing_) ended.push_back(source);
        // A source with repetitions left keeps its place in the list. One on its last playback
        // leaves before its callback runs, so a play from there lists it anew.
        const bool leaves = !source->playing_ || source->loopsleft_ == 0 || source->id() == 0;
        if (leaves) source->listed_ = false;
        return leaves;
    });
    for (auto& source : ended) {
        // The callback of an earlier source may have stopped this one.
        if (source->playing_) source->complete();
    }
}

// Counts list entries, so a source stopped or destroyed since the last update is still included.
std::size_t Source::live() { return registry().size(); }

} // namespace kit::audio
