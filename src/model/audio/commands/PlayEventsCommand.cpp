/*
 * Starts another event through AudioControl, directly or by a delayed call.
 */
#include "audio/commands/PlayEventsCommand.h"

#include "audio/AudioControl.h"
#include "game/state/Game.h"
#include "audio/commands/Fields.h"

namespace audio::commands {

PlayEventsCommand::PlayEventsCommand(const Json& data) : AudioCommand("playevents") { parse(data); }

void PlayEventsCommand::parse(const Json& data) {
    event = Fields::text(data, "event");
    delay = Fields::number(data, "delay", 0);
}

void PlayEventsCommand::play(const Tag& tag) {
    if (delay > 0) {
        // Name and tag are copied into the callback, so it does not depend on this command still
        // existing. A zero or negative delay plays at once.
        const std::string name = event;
        Game::delaycall([name, tag] { AudioControl::play(name, tag); }, delay);
        return;
    }
    AudioControl::play(event, tag);
}

} // namespace audio::commands
