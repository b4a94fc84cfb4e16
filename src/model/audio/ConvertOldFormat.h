#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "audio/SoundEvent.h"

namespace audio {

// Developer tool: turns old-format events into the command lists of the sound-event table
// and writes them as "soundevents_new.json" in the working folder.
class ConvertOldFormat {
public:
    using Json = nlohmann::ordered_json;
    static constexpr const char* OUTPUT = "soundevents_new.json";

    // False when the file cannot be written.
    static bool convert(const std::map<std::string, SoundEvent>& events);
    static Json convert_event(const SoundEvent& event);
    static Json convert_all(const std::map<std::string, SoundEvent>& events);
    // Old events written as {name: [{"type": ..., other keys of the definition}, ...]};
    // anything else gives no events.
    static std::map<std::string, SoundEvent> fromjson(const Json& events);

private:
    static Json range(double value, double fade, double max = 1);
    static Json playobject(const SoundCommand& command);
};

} // namespace audio
