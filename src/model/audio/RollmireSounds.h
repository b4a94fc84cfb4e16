#pragma once

#include <memory>
#include <string>

#include "dyn/Reflected.h"

namespace audio {

class RollmireAudio;

// An old-format music handle: one playable sound of its own, stopped, ducked and ramped
// by the old-format commands.
class RollmireSounds : public dyn::Reflected {
public:
    RollmireSounds(std::string name, std::string tag)
        : name(std::move(name)), tag(std::move(tag)) {}

    void play(const std::string& file, double time, bool loop, double volume, double panning);
    void stop(double time);
    void duck(double level, double time);
    void changevolume(double volume, double time);

    std::string name;
    std::string tag;
    std::shared_ptr<RollmireAudio> audio;

    // "audio.RollmireSounds" by name.
    static const dyn::Class& reflection();

private:
    bool live() const;
};

} // namespace audio
