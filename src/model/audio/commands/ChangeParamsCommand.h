#pragma once

#include <optional>

#include "audio/commands/AudioCommand.h"
#include "audio/commands/MinMaxValue.h"

namespace audio::commands {

// Changes the volume, pitch or pan of playing sounds chosen by file, tag or channel, at
// once or as a transition over the range's "fade".
class ChangeParamsCommand : public AudioCommand {
public:
    enum Mode { FILE = 0, TAG = 1, CHANNEL = 2, EFFECT = 3, FILTER = 4 };

    explicit ChangeParamsCommand(const Json& data);
    void parse(const Json& data) override;
    void play(const Tag& tag) override;

    int mode = FILE;
    std::string file;
    std::string tag;
    int channel = 2;
    std::optional<std::string> filterid;
    std::optional<std::string> effectid;
    std::optional<MinMaxValue> volume;
    std::optional<MinMaxValue> pitch;
    std::optional<MinMaxValue> panning;
    std::string filterid_target;
    std::string effectid_target;
    Json filterdata = Json::object();
    Json effectdata = Json::object();

private:
    void change(const std::shared_ptr<RollmireAudio>& sound) const;
};

} // namespace audio::commands
