#pragma once

#include <memory>
#include <vector>

#include "dyn/Reflected.h"

namespace audio {

class RollmireSoundChannel;

// One volume channel and the playing sounds registered with it. The volume is not clamped:
// 0 silences the channel, values above 1 amplify.
class AudioChannel : public dyn::Reflected {
public:
    AudioChannel(int type, double volume);

    void registersound(const std::shared_ptr<RollmireSoundChannel>& sound);
    void unregistersound(const std::shared_ptr<RollmireSoundChannel>& sound);
    double get_volume() const { return volume; }
    double set_volume(double value);
    bool has(const std::shared_ptr<RollmireSoundChannel>& sound) const;

    int type;
    double volume = 1.0;
    std::vector<std::shared_ptr<RollmireSoundChannel>> sounds;
};

} // namespace audio
