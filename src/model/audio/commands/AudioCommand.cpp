/*
 * Maps the event table's channel numbers to channel types and gathers the registered sounds that a
 * command acts on. The stop and change commands get their targets from select.
 */
#include "audio/commands/AudioCommand.h"

#include <cmath>

#include "audio/AudioControl.h"
#include "audio/RollmireAudio.h"
#include "audio/commands/Fields.h"

namespace audio::commands {

// Clamping comes before the cast, since converting a double beyond int's range is undefined. A
// table value of 2.9 truncates to 2 and gives type 3; 0 or 7 gives 2.
int AudioCommand::getchannel(const Json& value) {
    const double n = Fields::number(value, 0);
    const int channel = static_cast<int>(std::trunc(std::clamp(n, -1e9, 1e9)));
    if (channel == 1) return 1;
    if (channel == 2) return 3;
    return 2;
}

int AudioCommand::readchannel(const Json& data) {
    const Json* value = Fields::get(data, "channel");
    return value != nullptr ? getchannel(*value) : 2;
}

std::vector<std::shared_ptr<RollmireAudio>>
AudioCommand::select(int mode, const std::string& file, const std::string& tag, int channel) {
    std::vector<std::shared_ptr<RollmireAudio>> out;
    for (const auto& sound : AudioControl::state().currentaudios) {
        // Dropped here so that the name test below, and callers, can read the audio of each sound
        // in the list.
        if (sound == nullptr || sound->audio == nullptr) continue;
        const bool match = (mode == BYFILE && sound->audio->name == file) ||
                           (mode == BYTAG && sound->tag == tag) ||
                           (mode == BYCHANNEL && sound->channeltype == channel);
        if (match) out.push_back(sound);
    }
    return out;
}

} // namespace audio::commands
