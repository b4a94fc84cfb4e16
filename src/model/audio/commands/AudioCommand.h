#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace audio {
class RollmireAudio;
}

namespace audio::commands {

// One entry of an event's command lists. Events run their commands by ascending
// priority: stops and resets (-1), then plays (0), then parameter changes (1).
class AudioCommand : public std::enable_shared_from_this<AudioCommand> {
public:
    using Json = nlohmann::ordered_json;
    using Tag = std::optional<std::string>;

    explicit AudioCommand(std::string type) : type(std::move(type)) {}
    virtual ~AudioCommand() = default;

    virtual void parse(const Json&) {}
    virtual void play(const Tag&) {}
    virtual std::vector<std::string> getassets() const { return {}; }

    // The table's "channel" number as a channel type: 1 music, 2 voices, else effects.
    static int getchannel(const Json& value);
    static int readchannel(const Json& data);

    std::string type;
    int priority = 0;

protected:
    enum Select { BYFILE = 0, BYTAG = 1, BYCHANNEL = 2, NONE = 3 };
    // The playing sounds that match, as a new list (they may leave the registry meanwhile).
    static std::vector<std::shared_ptr<RollmireAudio>> select(int mode, const std::string& file,
                                                              const std::string& tag, int channel);
};

} // namespace audio::commands
