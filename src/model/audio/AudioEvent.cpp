/*
 * Builds an event's commands from its JSON entry and runs them. parse hands each list entry to
 * make, keeps the commands it returns and sorts them once, so that play and getassets can just
 * walk the finished list. Because of this, parse has to come before either of them.
 */
#include "audio/AudioEvent.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioControl.h"
#include "game/state/Game.h"
#include "audio/commands/ChangeParamsCommand.h"
#include "audio/commands/Fields.h"
#include "audio/commands/PlayEventsCommand.h"
#include "audio/commands/PlaySoundsCommand.h"
#include "audio/commands/ResetSequentialCommand.h"
#include "audio/commands/StopSoundsCommand.h"
#include "kit/log/Log.h"

namespace audio {

std::shared_ptr<commands::AudioCommand> AudioEvent::make(const std::string& kind,
                                                         const Json& data) {
    using namespace commands;
    if (kind == "stopsounds") return std::make_shared<StopSoundsCommand>(data);
    if (kind == "resetsequentials") return std::make_shared<ResetSequentialCommand>(data);
    if (kind == "playsounds") return std::make_shared<PlaySoundsCommand>(data);
    if (kind == "playevents") return std::make_shared<PlayEventsCommand>(data);
    if (kind == "changeparams") return std::make_shared<ChangeParamsCommand>(data);
    // An unknown kind gives null, which parse takes as nothing to add.
    return nullptr;
}

void AudioEvent::parse(const Json& data) {
    if (!data.is_object()) return;
    for (const auto& [key, list] : data.items()) {
        if (!list.is_array()) continue;
        for (const auto& entry : list) {
            if (auto command = make(key, entry)) commands.push_back(std::move(command));
            warnofwordchannel(entry);
        }
    }
    // Lower priority numbers run first. The sort is stable, so commands of equal priority keep the
    // table's order, which ordered_json preserves: priorities 1, 0, 1 run as second, first, third.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
}

// A channel that is no number plays on the default channel: the table's author hears
// why at start-up.
void AudioEvent::warnofwordchannel(const Json& entry) const {
    const Json* channel = commands::Fields::get(entry, "channel");
    // NaN serves as the fallback that no real channel number can equal; an entry without a channel
    // passes silently.
    if (channel == nullptr || !std::isnan(commands::Fields::number(*channel, std::nan("")))) return;
    kit::log::Log::warning("Sound event \"" + name + "\": channel " + channel->dump() +
                           " is not a number; it counts as 0, the sound effects' channel");
}

void AudioEvent::play(const std::optional<std::string>& tag) const {
    // Checked once at the start, so disabling sound from within a command does not stop the
    // remaining commands of this event.
    if (AudioControl::state().disabled) return;
    if (Game::ui().showsoundevents) kit::log::Log::trace(tag ? name + " " + *tag : name);
    for (const auto& command : commands) command->play(tag);
}

// Repeats are kept when two commands name the same file; AudioControl::prepareforevent filters
// them out.
std::vector<std::string> AudioEvent::getassets() const {
    std::vector<std::string> assets;
    for (const auto& command : commands) {
        auto more = command->getassets();
        assets.insert(assets.end(), more.begin(), more.end());
    }
    return assets;
}

} // namespace audio
