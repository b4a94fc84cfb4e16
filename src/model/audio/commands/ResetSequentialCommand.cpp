/*
 * Restarts a folder's sequence through AudioControl, which holds the counter.
 */
#include "audio/commands/ResetSequentialCommand.h"

#include "audio/AudioControl.h"
#include "audio/commands/Fields.h"

namespace audio::commands {

ResetSequentialCommand::ResetSequentialCommand(const Json& data)
    : AudioCommand("resetsequentials") {
    // Runs ahead of the plays, so a play in the same event already starts from the first file.
    priority = -1;
    parse(data);
}

void ResetSequentialCommand::parse(const Json& data) { folder = Fields::text(data, "folder"); }

void ResetSequentialCommand::play(const Tag&) {
    if (!folder.empty()) AudioControl::resetsequentials(folder);
}

} // namespace audio::commands
