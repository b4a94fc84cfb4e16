#pragma once

#include <string>
#include <vector>

namespace audio {

// The sounds played so far, latest first, each once: the developer's sound page reads it.
struct SoundHistory {
    std::vector<std::string> fullaudiohistory;
    // A sound just played goes to the front, leaving where it stood.
    void heard(const std::string& name);
    void reset() { *this = SoundHistory(); }
    static SoundHistory& current();
};

} // namespace audio
