#pragma once

#include "audio/commands/AudioCommand.h"

namespace audio::commands {

// Stops the playing sounds chosen by file, tag or channel, at once or after a delay.
class StopSoundsCommand : public AudioCommand {
public:
    explicit StopSoundsCommand(const Json& data);
    void parse(const Json& data) override;
    void play(const Tag& tag) override;
    void stop() const;

    int mode = BYFILE;
    std::string file;
    std::string tag;
    int channel = 2;
    double delay = 0;
};

} // namespace audio::commands
