#pragma once

#include <string>
#include <vector>

namespace audio {

// Stand-in for the options overlay's list of sounds heard, newest first.
class SettingsStandin {
public:
    struct State {
        std::vector<std::string> fullaudiohistory;
        void reset() { *this = State(); }
    };
    static State& state();

    // Moves name to the front, removing it where it stood.
    static void heard(const std::string& name);
};

} // namespace audio
