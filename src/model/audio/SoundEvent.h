#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "audio/SoundCommand.h"
#include "dyn/Reflected.h"

namespace audio {

// An old-format event: a named list of flat sound commands, of which the random sounds
// play one pick per play.
class SoundEvent : public dyn::Reflected {
public:
    using Json = nlohmann::ordered_json;

    explicit SoundEvent(std::string name) : name(std::move(name)) {}
    // Stops go to the front, so they run before the event's other commands.
    void add(const std::string& type, const Json& definition);
    void play() const;
    std::vector<std::string> getassets() const;

    std::string name;
    std::vector<std::shared_ptr<SoundCommand>> commands;

    // "audio.SoundEvent" by name: the only way the game's data can make one.
    static const dyn::Class& reflection();
};

} // namespace audio
