#pragma once

#include "audio/commands/AudioCommand.h"
#include "audio/commands/MinMaxValue.h"

namespace audio::commands {

// Plays one file, a random pick from a list, or a folder's files at random or in turn,
// now or after a delay, on a channel, for a matching tag.
class PlaySoundsCommand : public AudioCommand {
public:
    enum Mode { FILE = 0, FOLDER = 1, RANDOM = 2 };

    explicit PlaySoundsCommand(const Json& data);
    void parse(const Json& data) override;
    void play(const Tag& tag) override;
    void playfile(const std::string& file);
    std::vector<std::string> getassets() const override { return files; }

    int mode = FILE;
    std::vector<std::string> files;
    std::string folder;
    std::string tag;
    int channel = 2;
    MinMaxValue volume;
    MinMaxValue pitch;
    MinMaxValue panning;
    double position = 0;
    double delay = 0;
    double syncbpm = 0;
    std::string filter;
    std::string effect;
    bool loop = false;
    bool sequential = false;

private:
    std::string choose() const;
};

} // namespace audio::commands
