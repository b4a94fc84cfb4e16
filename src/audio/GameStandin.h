#pragma once

#include <functional>

namespace audio {

// Stand-in for the game core's delayed calls and sound-event switch, until Game has them.
class GameStandin {
public:
    struct State {
        // Every audio event writes its name to the log when played.
        bool showsoundevents = false;
        void reset() { *this = State(); }
    };
    static State& state();

    // delay in seconds; 0 or below calls at once, inside this call.
    static void delaycall(std::function<void()> function, double delay);
};

} // namespace audio
