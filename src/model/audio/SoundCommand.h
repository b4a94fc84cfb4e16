#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "dyn/Reflected.h"

namespace audio {

// One command of an old-format event: a type and a handful of numbers.
class SoundCommand : public dyn::Reflected {
public:
    using Json = nlohmann::ordered_json;

    explicit SoundCommand(std::string type) : type(std::move(type)) {}
    // Reads one key of an old command definition; unknown keys are ignored.
    void set(const std::string& key, const Json& value);
    void play() const;

    std::string type;
    std::string file;
    std::string tag;
    std::string file_ext;
    double volume = 1.0;
    bool loop = false;
    double time = 0;
    double panning = 0;
    double offset = 0;
    double delay = 0;
    double syncbpm = 0;

    // "audio.SoundCommand" by name.
    static const dyn::Class& reflection();

private:
    void playsound() const;
    double playvolume() const;
};

} // namespace audio
