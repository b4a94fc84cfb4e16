#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kit/audio/Effect.h"
#include "kit/audio/Filter.h"
#include "kit/audio/Source.h"
#include "openfl/events/EventDispatcher.h"
#include "openfl/media/SoundTransform.h"

namespace openfl::media {

// One playback of a sound on a platform source: gain and stereo place from the transform,
// pitch, filter and effect, and "soundComplete" once the source ends. The game's audio
// layer installs a factory that makes its own channels, which also weigh the gain by the
// volume channels they belong to; without it the plain channel below is used.
class SoundChannel : public openfl::events::EventDispatcher,
                     public std::enable_shared_from_this<SoundChannel> {
public:
    using Source = kit::audio::Source;
    using Factory = std::function<std::shared_ptr<SoundChannel>(std::shared_ptr<Source>,
                                                                const SoundTransform&)>;
    static Factory& factory();
    // A started channel over the source, made by the installed factory.
    static std::shared_ptr<SoundChannel> create(std::shared_ptr<Source> source,
                                                const SoundTransform& transform);

    SoundChannel(std::shared_ptr<Source> source, const SoundTransform& transform);
    ~SoundChannel() override = default;

    // Starts the source (construction's second half, once shared ownership exists).
    virtual void start();
    virtual void stop();
    virtual void __dispose();
    // Applies gain and position to the source from the transform.
    void __updateTransform();
    void update() {}

    double get_pitch() const;
    double set_pitch(double value);
    // Milliseconds into the sound.
    int get_position() const;
    int set_position(double value);
    SoundTransform get_soundTransform() const { return __soundTransform; }
    const SoundTransform& transform() const { return __soundTransform; }
    void set_soundTransform(const SoundTransform& value);
    std::shared_ptr<kit::audio::Effect> set_effect(std::shared_ptr<kit::audio::Effect> value);
    std::shared_ptr<kit::audio::Filter> set_filter(std::shared_ptr<kit::audio::Filter> value);
    std::shared_ptr<kit::audio::Effect> effect() const { return effect_; }
    std::shared_ptr<kit::audio::Filter> filter() const { return filter_; }
    bool isValid() const { return __isValid; }
    const std::shared_ptr<Source>& source() const { return __source; }

    const double leftPeak = 1;
    const double rightPeak = 1;

    // Re-applies every playing channel's gain (the mixer's volume changed).
    static void refreshAll();
    static std::size_t playing() { return live().size(); }
    // Stops every playing channel (the sound library's reset).
    static void stopAll();
    // A pan limited to -1..1 placed on the source: x = pan, z = -sqrt(1 - pan²).
    static void place(Source& source, double pan);

protected:
    // The share of the gain that comes from outside the sound: 1 for the plain channel.
    virtual double channelgain() const { return 1.0; }

    std::shared_ptr<Source> __source;
    SoundTransform __soundTransform;
    bool __isValid = false;

private:
    void source_onComplete();
    static std::vector<std::shared_ptr<SoundChannel>>& live();

    std::shared_ptr<kit::audio::Effect> effect_;
    std::shared_ptr<kit::audio::Filter> filter_;
};

} // namespace openfl::media
