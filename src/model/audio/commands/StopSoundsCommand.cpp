/*
 * Stops the sounds that match when the stop happens, not when the command was played, so a delayed
 * stop also catches sounds started meanwhile.
 */
#include "audio/commands/StopSoundsCommand.h"

#include "game/state/Game.h"
#include "audio/RollmireAudio.h"
#include "audio/commands/Fields.h"

namespace audio::commands {

StopSoundsCommand::StopSoundsCommand(const Json& data) : AudioCommand("stopsounds") {
    priority = -1;
    parse(data);
}

void StopSoundsCommand::parse(const Json& data) {
    // The modes are select's own values, so they pass straight through. The first key present
    // decides, in the order file, tag, channel.
    mode = Fields::has(data, "file")      ? BYFILE
           : Fields::has(data, "tag")     ? BYTAG
           : Fields::has(data, "channel") ? BYCHANNEL
                                          : BYFILE;
    file = Fields::text(data, "file");
    tag = Fields::text(data, "tag");
    channel = readchannel(data);
    delay = Fields::number(data, "delay", 0);
}

void StopSoundsCommand::play(const Tag&) {
    if (delay > 0) {
        // Keeps the command alive until the delayed stop runs.
        auto self = std::static_pointer_cast<StopSoundsCommand>(shared_from_this());
        Game::delaycall([self] { self->stop(); }, delay);
        return;
    }
    stop();
}

void StopSoundsCommand::stop() const {
    // Looping over select's copy lets a stop change the registry without upsetting the loop.
    for (const auto& sound : select(mode, file, tag, channel))
        if (sound->audio != nullptr) sound->audio->stop();
}

} // namespace audio::commands
