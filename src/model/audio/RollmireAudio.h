#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kit/audio/Effect.h"
#include "kit/audio/Filter.h"
#include "lumenkit/Audio.h"
#include "openfl/events/EventDispatcher.h"

namespace audio {

// One sound the game plays: a framework instance prepared with the named file from the
// sound-file pool, plus what the instance does not carry (volume channel, pitch, filter,
// effect), pushed onto every new channel the instance starts.
class RollmireAudio : public std::enable_shared_from_this<RollmireAudio> {
public:
    struct Settings {
        std::string name;
        bool loop = false;
        double volume = 1.0;
        double panning = 0.0;
        bool usepooling = true;
        std::optional<std::string> filter;
        std::optional<std::string> effect;
    };

    static std::shared_ptr<RollmireAudio> get(const std::string& name, bool loop = false,
                                              double volume = 1.0, double panning = 0.0,
                                              bool usepooling = true,
                                              std::optional<std::string> filter = std::nullopt,
                                              std::optional<std::string> effect = std::nullopt);
    explicit RollmireAudio(Settings settings) : settings(std::move(settings)) {}

    void load();
    void play(double fadein = 0);
    int set_channeltype(int value);
    double set_pitch(double value);
    std::shared_ptr<kit::audio::Effect> set_effect(std::shared_ptr<kit::audio::Effect> value);
    std::shared_ptr<kit::audio::Filter> set_filter(std::shared_ptr<kit::audio::Filter> value);
    void updatesoundchannel();
    void onaudiofree();

    bool loaded = false;
    int channeltype = 2;
    std::string tag;
    double pitch = 1.0;
    std::shared_ptr<kit::audio::Effect> effect;
    std::shared_ptr<kit::audio::Filter> filter;
    Settings settings;
    std::shared_ptr<lumenkit::Audio> audio;

private:
    void listen();
    openfl::events::EventDispatcher::Id playlistener_ = 0;
    openfl::events::EventDispatcher::Id freelistener_ = 0;
};

} // namespace audio
