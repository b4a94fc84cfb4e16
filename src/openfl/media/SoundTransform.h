#pragma once

namespace openfl::media {

// The volume and pan handed from a sound instance to its channel; pan -1 left, 1 right.
struct SoundTransform {
    double volume = 1;
    double pan = 0;
    SoundTransform clone() const { return *this; }
};

} // namespace openfl::media
