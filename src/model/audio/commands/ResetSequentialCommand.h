#pragma once

#include "audio/commands/AudioCommand.h"

namespace audio::commands {

// Sends a folder's counter of files played in turn back to its first file.
class ResetSequentialCommand : public AudioCommand {
public:
    explicit ResetSequentialCommand(const Json& data);
    void parse(const Json& data) override;
    void play(const Tag& tag) override;

    std::string folder;
};

} // namespace audio::commands
