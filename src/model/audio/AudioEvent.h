#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "audio/commands/AudioCommand.h"

namespace audio {

// A named list of audio commands from one entry of the sound-event table, run in order of
// priority each time the event is played.
class AudioEvent {
public:
    using Json = nlohmann::ordered_json;

    explicit AudioEvent(std::string name) : name(std::move(name)) {}
    // Lists under keys other than the five command kinds are ignored, as is a key whose
    // value is not a list.
    void parse(const Json& data);
    void play(const std::optional<std::string>& tag = std::nullopt) const;
    std::vector<std::string> getassets() const;

    std::string name;
    std::vector<std::shared_ptr<commands::AudioCommand>> commands;

private:
    static std::shared_ptr<commands::AudioCommand> make(const std::string& kind, const Json& data);
    void warnofwordchannel(const Json& entry) const;
};

} // namespace audio
