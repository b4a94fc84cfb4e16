#pragma once

#include "audio/commands/AudioCommand.h"

namespace audio::commands {

// Plays another event by name, now or after a delay, passing the play tag on.
class PlayEventsCommand : public AudioCommand {
public:
    explicit PlayEventsCommand(const Json& data);
    void parse(const Json& data) override;
    void play(const Tag& tag) override;

    std::string event;
    double delay = 0;
};

} // namespace audio::commands
